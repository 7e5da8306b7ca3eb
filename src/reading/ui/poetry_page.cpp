#include "reading/ui/poetry_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/ui/message_box.h"
#include "base/ui/named_widgets.h"
#include "base/ui/qt_text.h"
#include "generation/ui/result_list_model.h"
#include "generation/ui/result_list_view.h"
#include "reading/poem_char_picker.h"
#include "reading/poem_library.h"
#include "reading/poem_page.h"
#include "reading/ui/poem_char_grid.h"
#include "reading/ui/reading_view.h"
#include "reading/ui/title_list_model.h"

namespace qinghe::ui {
namespace {

QSortFilterProxyModel* SearchableModel(TitleListModel* model, QObject* parent) {
    auto* proxy = new QSortFilterProxyModel(parent);
    proxy->setSourceModel(model);
    proxy->setFilterKeyColumn(model->text_column());
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    return proxy;
}

QLineEdit* SearchBox(const char* name, const char* hint, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setPlaceholderText(QString::fromUtf8(hint));
    box->setAccessibleName(QString::fromUtf8(hint));
    box->setClearButtonEnabled(true);
    return box;
}

// A list column with its hint above and its search box between.
QVBoxLayout* ListColumn(const char* hint, QLineEdit* search, ResultListView* list) {
    auto* column = new QVBoxLayout;
    auto* label = new QLabel(QString::fromUtf8(hint), list->parentWidget());
    label->setBuddy(search);
    column->addWidget(label);
    column->addWidget(search);
    column->addWidget(list, 1);
    return column;
}

// Makes the first shown row current when the current one is gone (a new
// fill, or a search that hides it).
void KeepARowCurrent(ResultListView* list) {
    if (list->currentIndex().isValid() || list->model()->rowCount() == 0) return;
    list->setCurrentIndex(list->model()->index(0, list->model()->columnCount() - 1));
}

}  // namespace

PoetryPage::PoetryPage(DbObject& db, ResultListModel* names, QWidget* parent)
    : QWidget(parent), db_(db) {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("高级选择夹2"));
    tabs_->addTab(BuildBrowserPage(), QStringLiteral("选取诗词"));
    tabs_->addTab(BuildPickerPage(), QStringLiteral("诗词取名"));
    tabs_->addTab(BuildNamesPage(names), QStringLiteral("生成名字"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
}

QWidget* PoetryPage::BuildBrowserPage() {
    auto* page = new QWidget(tabs_);
    poets_ = new TitleListModel(QStringLiteral("诗人"), true, this);
    poems_ = new TitleListModel(QStringLiteral("诗词标题"), true, this);
    shown_poets_ = SearchableModel(poets_, this);
    shown_poems_ = SearchableModel(poems_, this);
    poet_list_ = new ResultListView(QStringLiteral("超级列表框_诗人列表"), shown_poets_, page);
    poem_list_ = new ResultListView(QStringLiteral("超级列表框_诗词残"), shown_poems_, page);
    poem_list_->setAccessibleName(QStringLiteral("诗词列表"));
    for (ResultListView* list : {poet_list_, poem_list_})
        list->horizontalHeader()->resizeSection(
            0, list->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    poet_list_->setMinimumWidth(170);
    poem_list_->setMinimumWidth(220);
    poet_search_ = SearchBox("编辑框_查找诗人", "查找诗人", page);
    poem_search_ = SearchBox("编辑框_查找诗词", "查找诗词标题", page);
    poem_view_ = new ReadingView(page);
    poem_view_->setMinimumWidth(300);
    poem_view_->setAccessibleName(QStringLiteral("诗词"));

    auto* use = NamedButton("按钮2", "使用此诗词", page);
    auto* use_row = new QHBoxLayout;
    use_row->addStretch();
    use_row->addWidget(new QLabel(QStringLiteral("③ 使用本诗词,点击按钮"), page));
    use_row->addWidget(use);
    auto* view_column = new QVBoxLayout;
    view_column->addWidget(poem_view_, 1);
    view_column->addLayout(use_row);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(ListColumn("① 选择诗人", poet_search_, poet_list_), 2);
    layout->addLayout(ListColumn("② 选择诗词", poem_search_, poem_list_), 3);
    layout->addLayout(view_column, 5);

    connect(poet_list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PoetryPage::FillPoemList);
    connect(poem_list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PoetryPage::ShowPoem);
    connect(poet_search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_poets_->setFilterFixedString(text);
        KeepARowCurrent(poet_list_);
    });
    connect(poem_search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_poems_->setFilterFixedString(text);
        KeepARowCurrent(poem_list_);
    });
    connect(use, &QPushButton::clicked, this, &PoetryPage::BuildCharPicker);
    return page;
}

QWidget* PoetryPage::BuildPickerPage() {
    auto* page = new QWidget(tabs_);
    auto* group = NamedGroup("分组框_诗词字符", "勾选用来起名的字", page);
    grid_ = new PoemCharGrid;
    auto* scroll = new QScrollArea(group);
    scroll->setWidget(grid_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    (new QVBoxLayout(group))->addWidget(scroll);

    auto* select_all = NamedButton("按钮3", "全选", page);
    auto* invert = NamedButton("按钮6", "反选", page);
    auto* clear_all = NamedButton("按钮4", "全清", page);
    generate_ = NamedButton("按钮_诗词起名", "生成", page);
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(group->fontMetrics().height());
    for (QPushButton* button : {select_all, invert, clear_all})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(generate_);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
    connect(select_all, &QPushButton::clicked, grid_, &PoemCharGrid::SelectAll);
    connect(invert, &QPushButton::clicked, grid_, &PoemCharGrid::Invert);
    connect(clear_all, &QPushButton::clicked, grid_, &PoemCharGrid::ClearAll);
    return page;
}

QWidget* PoetryPage::BuildNamesPage(ResultListModel* names) {
    auto* page = new QWidget(tabs_);
    auto* group = NamedGroup("分组框5", "姓名列表(双击姓名可查看详细解释)", page);
    names_ = new ResultListView(QStringLiteral("超级列表框_诗名列表"), names, group);
    (new QVBoxLayout(group))->addWidget(names_);
    (new QVBoxLayout(page))->addWidget(group);
    return page;
}

void PoetryPage::FillPoetList() {
    poet_names_ = ListPoets(db_);
    std::vector<TitleListModel::Row> rows;
    rows.reserve(poet_names_.size());
    for (size_t i = 0; i < poet_names_.size(); ++i)
        rows.push_back({FromGbk(poet_names_[i]), static_cast<std::int64_t>(i)});
    {
        const QSignalBlocker quiet_poets(poet_search_);
        const QSignalBlocker quiet_poems(poem_search_);
        poet_search_->clear();
        poem_search_->clear();
    }
    shown_poets_->setFilterFixedString({});
    shown_poems_->setFilterFixedString({});
    poets_->SetRows(std::move(rows));
    KeepARowCurrent(poet_list_);  // lists the first poet's poems
    if (poets_->rowCount() == 0) FillPoemList();
    tabs_->setCurrentIndex(0);
}

void PoetryPage::FillPoemList() {
    const QModelIndex current = shown_poets_->mapToSource(poet_list_->currentIndex());
    const TitleListModel::Row* poet = poets_->RowAt(current.row());
    std::vector<TitleListModel::Row> rows;
    if (poet != nullptr) {
        const std::vector<PoemEntry> poems =
            ListPoems(db_, poet_names_.at(static_cast<size_t>(poet->id)));
        rows.reserve(poems.size());
        for (const PoemEntry& poem : poems)
            rows.push_back({FromGbk(poem.title), poem.row});
    }
    poems_->SetRows(std::move(rows));
    KeepARowCurrent(poem_list_);  // shows the first poem
    if (poems_->rowCount() == 0) ShowPoem();
}

std::int64_t PoetryPage::ChosenPoem() const {
    const QModelIndex current = shown_poems_->mapToSource(poem_list_->currentIndex());
    const TitleListModel::Row* poem = poems_->RowAt(current.row());
    return poem != nullptr ? poem->id : 0;
}

void PoetryPage::ShowPoem() {
    const std::int64_t row = ChosenPoem();
    if (row == 0) {
        poem_view_->clear();
        return;
    }
    poem_view_->ShowPage(PoemPage(ReadPoem(db_, row)));
}

void PoetryPage::BuildCharPicker() {
    const std::int64_t row = ChosenPoem();
    if (row == 0) {
        // The boxes of the poem taken before stay, ticks and all.
        OpenMessageBox(window(), QStringLiteral("请选择一首诗词"), QStringLiteral("提示"),
                       MessageIcon::kInformation);
        return;
    }
    const Poem poem = ReadPoem(db_, row);
    grid_->SetBoxes(PoemCharBoxes(poem.content, poem.initials));
    tabs_->setCurrentIndex(1);
}

std::vector<PoemCharBox> PoetryPage::CharBoxes() const {
    return grid_->boxes();
}

void PoetryPage::ShowNames() {
    tabs_->setCurrentIndex(2);
}

}  // namespace qinghe::ui
