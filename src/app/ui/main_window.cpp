#include "app/ui/main_window.h"

#include <malloc.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include "app/ui/about_dialog.h"
#include "app/ui/main_menus.h"
#include "app/ui/mode_hints.h"
#include "app/ui/mode_page.h"
#include "app/ui/settings_keeper.h"
#include "base/run_directory.h"
#include "base/ui/clickable_label.h"
#include "base/ui/qt_text.h"
#include "birthchart/ui/birth_chart_tab.h"
#include "db/db_object.h"
#include "db/name_database_loader.h"
#include "quality/name_order_tables.h"
#include "quality/quality_lexicon.h"
#include "generation/ui/classic_page.h"
#include "generation/ui/combination_page.h"
#include "generation/ui/english_page.h"
#include "generation/ui/generation_controls.h"
#include "generation/ui/high_score_page.h"
#include "generation/ui/nickname_page.h"
#include "generation/ui/result_list_view.h"
#include "generation/ui/super_lucky_page.h"
#include "reading/ui/article_window.h"
#include "reading/ui/english_pronouncer.h"
#include "reading/ui/poetry_page.h"
#include "records/naming_records.h"
#include "records/ui/naming_record_model.h"
#include "records/ui/records_page.h"
#include "reports/ui/report_controls.h"
#include "reports/ui/scoring_page.h"

namespace qinghe::ui {

MainWindow::MainWindow(DbObject& db, MainWindowOptions options) : db_(db) {
    setObjectName(QStringLiteral("启动窗口"));
    setWindowTitle(QStringLiteral("青禾宝宝取名软件V18.0"));
    setWindowIcon(QIcon(QStringLiteral(":/qinghe/app.svg")));
    settings_ = new SettingsKeeper(options.settings_file, this);
    menus_ = new MainMenus(this);
    BuildToolbar();
    BuildPages(options.output_folders);
    BuildStatusBar();
    ConnectPages();

    // The chart of the default date, then the hint of the default mode.
    birth_chart_->Query();
    ShowModeHint(GenerationMode::kClassic);
    RestoreSettings();
    KeepSettings();
    StartDatabaseLoad(options.name_database);

    PlaceOnScreen();
}

// At 50,50 in its designed size or larger, as far as the screen allows (a
// small or 200 % screen keeps the whole window in view).
void MainWindow::PlaceOnScreen() {
    QSize size = sizeHint().expandedTo(QSize(729, 537));
    QPoint corner(50, 50);
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        size = size.boundedTo(room.size() - QSize(20, 40)).expandedTo(minimumSizeHint());
        corner.setX(std::min(corner.x(), std::max(room.left(), room.right() - size.width())));
        corner.setY(std::min(corner.y(), std::max(room.top(), room.bottom() - size.height())));
    }
    move(corner);
    resize(size);
}

MainWindow::~MainWindow() {
    Shutdown();
}

void MainWindow::BuildToolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("工具条1"));
    bar->setObjectName(QStringLiteral("工具条1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const struct {
        const char* caption;
        const char* icon;
    } kItems[] = {{"模式选择", "mode"},
                  {"生辰八字", "birthchart"},
                  {"姓名评分", "scoring"},
                  {"起名记录", "records"},
                  {"新华字典", "dictionary"}};
    // Items at positions 0, 2, 4, 6 and 8; separators between them.
    for (int i = 0; i < 5; ++i) {
        if (i > 0) bar->addSeparator();
        const int position = 2 * i;
        QAction* action =
            bar->addAction(QIcon(QStringLiteral(":/qinghe/toolbar/%1.svg")
                                     .arg(QString::fromUtf8(kItems[i].icon))),
                           QString::fromUtf8(kItems[i].caption));
        action->setObjectName(QStringLiteral("工具条1_") + QString::fromUtf8(kItems[i].caption));
        connect(action, &QAction::triggered, this, [this, position] { ToolbarClicked(position); });
    }
}

void MainWindow::BuildPages(const OutputFolders& output_folders) {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("高级选择夹1"));
    tabs_->tabBar()->hide();  // pages are reached by the toolbar, the menus and the modes
    mode_page_ = new ModePage(tabs_);
    high_score_page_ = new HighScorePage(&lists_[ResultList::kHighScore], tabs_);
    poetry_page_ = new PoetryPage(db_, &lists_[ResultList::kPoetry], tabs_);
    combination_page_ = new CombinationPage(&lists_[ResultList::kCombination], tabs_);
    nickname_page_ = new NicknamePage(&lists_[ResultList::kNickname], tabs_);
    english_page_ = new EnglishPage(&lists_.english, tabs_);
    birth_chart_ = new BirthChartTab([this] { return mode_page_->NamingDate(); }, messenger_, tabs_);
    super_lucky_page_ = new SuperLuckyPage(&lists_[ResultList::kSuperLucky], tabs_);
    classic_page_ = new ClassicPage(tabs_);
    scoring_page_ = new ScoringPage(tabs_);
    records_page_ = new RecordsPage(tabs_);

    const std::pair<QWidget*, const char*> pages[] = {
        {mode_page_, "模式选择"},         {high_score_page_, "高分模式"},
        {poetry_page_, "诗词起名"},       {combination_page_, "组合起名"},
        {nickname_page_, "起小名"},       {english_page_, "起英文名"},
        {birth_chart_, "生辰八字"},       {scoring_page_, "姓名评分"},
        {records_page_, "起名记录"},      {super_lucky_page_, "超吉模式"},
        {classic_page_, "经典模式"}};
    for (const auto& [page, title] : pages)
        tabs_->addTab(page, QString::fromUtf8(title));
    setCentralWidget(tabs_);

    GenerationPages generation_pages;
    generation_pages.window = this;
    generation_pages.tabs = tabs_;
    generation_pages.mode = mode_page_;
    generation_pages.high_score = high_score_page_;
    generation_pages.super_lucky = super_lucky_page_;
    generation_pages.classic = classic_page_;
    generation_pages.combination = combination_page_;
    generation_pages.nickname = nickname_page_;
    generation_pages.english = english_page_;
    PoetryPage* poetry = poetry_page_;
    generation_pages.poem_boxes = [poetry] { return poetry->CharBoxes(); };
    generation_pages.prepare_poetry = [poetry] { poetry->FillPoetList(); };
    generation_pages.show_poem_names = [poetry] { poetry->ShowNames(); };
    generation_ =
        std::make_unique<GenerationControls>(db_, messenger_, lists_, std::move(generation_pages));

    ReportPages report_pages;
    report_pages.window = this;
    report_pages.surname = mode_page_->surname();
    report_pages.lists = &lists_;
    report_pages.scoring = scoring_page_;
    report_pages.records = records_page_;
    report_pages.export_high_score = high_score_page_->export_list();
    report_pages.export_super_lucky = super_lucky_page_->export_list();
    report_pages.export_classic = classic_page_->export_names();
    report_pages.classic_names = classic_page_->names();
    reports_ = new ReportControls(db_, output_folders, report_pages, this);
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("状态条1"));
    hint_image_ = new QLabel(bar);
    hint_text_ = new QLabel(bar);
    hint_text_->setObjectName(QStringLiteral("状态条1_提示"));
    bar->addWidget(hint_image_);
    bar->addWidget(hint_text_, 1);
}

void MainWindow::ConnectPages() {
    GenerationControls* run = generation_.get();
    connect(mode_page_, &ModePage::modeSelected, this, &MainWindow::ShowModeHint);
    connect(mode_page_, &ModePage::startRequested, run, &GenerationControls::StartNaming);
    connect(mode_page_, &ModePage::generationCharRequested, run,
            &GenerationControls::EditGenerationChar);
    auto generate = [run](QPushButton* button, GenerationMode mode) {
        connect(button, &QPushButton::clicked, run, [run, mode] { run->Generate(mode); });
    };
    generate(high_score_page_->regenerate(), GenerationMode::kHighScore);
    generate(super_lucky_page_->generate(), GenerationMode::kSuperLucky);
    generate(classic_page_->regenerate(), GenerationMode::kClassic);
    generate(combination_page_->generate(), GenerationMode::kCombination);
    generate(nickname_page_->generate(), GenerationMode::kNickname);
    generate(english_page_->generate(), GenerationMode::kEnglish);
    generate(poetry_page_->generate(), GenerationMode::kPoetry);
    connect(high_score_page_->pause(), &QPushButton::clicked, run,
            [run] { run->TogglePause(GenerationMode::kHighScore); });
    connect(super_lucky_page_->pause(), &QPushButton::clicked, run,
            [run] { run->TogglePause(GenerationMode::kSuperLucky); });

    connect(menus_, &MainMenus::operationChosen, this, &MainWindow::ToolbarClicked);
    connect(menus_, &MainMenus::exitChosen, this, &MainWindow::Exit);
    connect(menus_, &MainMenus::articlesChosen, this, &MainWindow::OpenArticles);
    connect(menus_, &MainMenus::changeSkinChosen, this, [this] { skins_.ChangeSkin(); });
    connect(menus_, &MainMenus::helpChosen, this, &MainWindow::ShowHelp);

    SettingsKeeper* keeper = settings_;
    pronouncer_ =
        new EnglishPronouncer([keeper] { return keeper->settings().dictionary_host; }, this);
    connect(english_page_->list(), &ResultListView::rowActivated, this,
            &MainWindow::SpeakEnglishName);
    connect(pronouncer_, &EnglishPronouncer::statusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    connect(menus_, &MainMenus::aboutChosen, this, &MainWindow::ShowAbout);
}

void MainWindow::ToolbarClicked(int position) {
    switch (position) {
        case 0:
            tabs_->setCurrentIndex(0);
            break;
        case 2:
            birth_chart_->PrepareVisit();
            tabs_->setCurrentIndex(6);
            break;
        case 4:
            scoring_page_->PrepareVisit(mode_page_->surname()->text());
            tabs_->setCurrentIndex(7);
            break;
        case 6:
            tabs_->setCurrentIndex(8);
            break;
        case 8:
            reports_->OpenDictionary();
            break;
        default:
            break;
    }
}

void MainWindow::ShowModeHint(GenerationMode mode) {
    const ModeChoice& choice = ChoiceOf(mode);
    const int size = hint_text_->fontMetrics().height();
    hint_image_->setPixmap(QIcon(HintImage(choice.image)).pixmap(size, size));
    hint_text_->setText(QString::fromUtf8(choice.hint));
}

void MainWindow::RestoreSettings() {
    const Settings& saved = settings_->settings();
    mode_page_->surname()->setText(FromGbk(saved.surname));
    mode_page_->sex()->setCurrentIndex(SexIndexFromSetting(saved.sex));
    mode_page_->name_length()->setCurrentIndex(NameLengthIndexFromSetting(saved.name_length));
    combination_page_->characters()->setPlainText(FromGbk(saved.combination));
    english_page_->given()->setText(FromGbk(saved.english_name));
    mode_page_->avoid_unsuitable()->setChecked(AvoidUnsuitableFromSetting(saved.avoid_unsuitable));
    scoring_page_->given()->setText(FromGbk(saved.scoring_name));
    records_page_->model()->Replace(LoadNamingRecords(saved.naming_records));
}

void MainWindow::KeepSettings() {
    SettingsKeeper* keeper = settings_;
    auto keep_text = [keeper](std::string Settings::*field) {
        return [keeper, field](const QString& text) { keeper->Set(field, ToGbk(text)); };
    };
    connect(mode_page_->surname(), &QLineEdit::textChanged, this, keep_text(&Settings::surname));
    connect(english_page_->given(), &QLineEdit::textChanged, this,
            keep_text(&Settings::english_name));
    connect(scoring_page_->given(), &QLineEdit::textChanged, this,
            keep_text(&Settings::scoring_name));
    // The records are written the moment they change: a crash loses none.
    NamingRecordModel* records = records_page_->model();
    connect(records, &NamingRecordModel::rowsEdited, this, [keeper, records] {
        keeper->Set(&Settings::naming_records, SaveNamingRecords(records->rows()));
        keeper->Flush();
    });
    connect(mode_page_->sex(), &QComboBox::currentIndexChanged, this, [keeper](int index) {
        keeper->Set(&Settings::sex, std::to_string(index));
    });
    connect(mode_page_->name_length(), &QComboBox::currentIndexChanged, this, [keeper](int index) {
        keeper->Set(&Settings::name_length, std::to_string(index));
    });
    connect(mode_page_->avoid_unsuitable(), &QCheckBox::toggled, this, [keeper](bool on) {
        keeper->Set(&Settings::avoid_unsuitable, on ? "1" : "0");
    });
    QPlainTextEdit* combination = combination_page_->characters();
    connect(combination, &QPlainTextEdit::textChanged, this, [keeper, combination] {
        keeper->Set(&Settings::combination, ToGbk(combination->toPlainText()));
    });
}

void MainWindow::StartDatabaseLoad(const std::filesystem::path& file) {
    QPointer<MainWindow> self(this);
    DbObject* db = &db_;
    loader_ = StartNameDatabaseLoad(db_, file, messenger_, [self, db] {
        // Still on the loading thread: what the name-quality check knows and
        // what orders names of equal score are read once here, not by every run.
        std::shared_ptr<const QualityLexicon> lexicon = QualityLexicon::Load(*db);
        std::shared_ptr<const NameOrderTables> order = NameOrderTables::Load(*db);
        // Reading them took some 20 MB of rows for a moment, in this thread's
        // own heap, which no other thread reuses: give it back.
        malloc_trim(0);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, lexicon, order] {
                if (!self) return;
                self->generation_->SetQualityData(lexicon, order);
                self->database_loaded_ = true;
                Q_EMIT self->databaseLoaded();
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::OpenArticles(const QString& table, const QString& category) {
    if (!article_window_) {
        article_window_ = new ArticleWindow(db_, this);
        article_window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    article_window_->OpenCategory(table, category);
    article_window_->show();
    article_window_->raise();
    article_window_->activateWindow();
}

ArticleWindow* MainWindow::article_window() const {
    return article_window_;
}

void MainWindow::SpeakEnglishName(int row) {
    if (const EnglishNameRow* name = lists_.english.Row(row))
        pronouncer_->Speak(FromGbk(name->name));
}

void MainWindow::ShowHelp() {
    const QString page = QString::fromStdString((DataDirectory() / "help.html").string());
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void MainWindow::ShowAbout() {
    auto* about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void MainWindow::Exit() {
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Shutdown();
    event->accept();
}

// Closes the database, stops the run and writes the settings, in that order.
void MainWindow::Shutdown() {
    if (shut_down_) return;
    shut_down_ = true;
    messenger_.Shutdown();  // a loader waiting for a message box goes on
    db_.Close();
    generation_->StopForExit();
    settings_->Flush();
    if (loader_.joinable()) loader_.join();
}

}  // namespace qinghe::ui
