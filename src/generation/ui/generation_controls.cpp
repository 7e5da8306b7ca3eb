#include "generation/ui/generation_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/ui/mode_hints.h"
#include "app/ui/mode_page.h"
#include "base/messenger.h"
#include "base/ui/message_box.h"
#include "base/ui/qt_text.h"
#include "db/db_object.h"
#include "generation/generation_engine.h"
#include "generation/ui/classic_page.h"
#include "generation/ui/combination_page.h"
#include "generation/ui/element_filter_rows.h"
#include "generation/ui/english_page.h"
#include "generation/ui/generation_char_dialog.h"
#include "generation/ui/high_score_page.h"
#include "generation/ui/nickname_page.h"
#include "generation/ui/super_lucky_page.h"
#include "generation/ui/waiting_box.h"
#include "text/gbk_literal.h"

namespace qinghe::ui {
namespace {

const QString kPause = QStringLiteral("暂停");
const QString kContinue = QStringLiteral("继续");

}  // namespace

GenerationControls::GenerationControls(DbObject& db, Messenger& messenger, GenerationLists& lists,
                                       GenerationPages pages, QObject* parent)
    : QObject(parent),
      db_(db),
      messenger_(messenger),
      lists_(lists),
      pages_(std::move(pages)),
      waiting_box_(new WaitingBox(pages_.window)),
      host_(*this) {
    connect(&host_, &WindowGenerationHost::runLeft, this, [this](RunId run) {
        if (run == host_.current_run()) running_.reset();
        Q_EMIT runLeft();
    });
}

GenerationControls::~GenerationControls() = default;

void GenerationControls::Message(const char* text, MessageIcon icon) {
    messenger_.ShowMessage(Utf8ToGbk(text), "提示"_gbk, icon);
}

bool GenerationControls::SurnameAccepted() {
    if (pages_.mode->surname()->text().isEmpty()) {
        Message("请输入姓氏!", MessageIcon::kInformation);
        return false;
    }
    // "Li" or a character the table lacks would be scored with no strokes.
    const NameCheck check =
        CheckTypedName(NamePart::kSurname, ToGbkStrict(pages_.mode->surname()->text()), db_);
    if (!check.accepted()) {
        messenger_.ShowMessage(check.message, "提示"_gbk, MessageIcon::kInformation);
        return false;
    }
    return true;
}

void GenerationControls::StartNaming() {
    if (!SurnameAccepted()) return;
    const std::string surname = ToGbk(pages_.mode->surname()->text());
    switch (pages_.mode->SelectedMode()) {
        case GenerationMode::kClassic:
            StartRun(GenerationMode::kClassic);
            break;
        case GenerationMode::kPoetry:
            pages_.prepare_poetry();
            pages_.tabs->setCurrentIndex(2);
            break;
        case GenerationMode::kHighScore:
            if (surname != last_run_surname_) {
                lists_[ResultList::kHighScore].Clear();
                pages_.high_score->pause()->setText(kPause);
                pages_.high_score->regenerate()->setEnabled(true);
                last_run_surname_ = surname;
                StopCurrentRun();
                ShowPage(Page::kHighScore);
                StartRun(GenerationMode::kHighScore);
            } else {
                ShowPage(Page::kHighScore);  // the list of the last run stays
            }
            break;
        case GenerationMode::kCombination:
            lists_[ResultList::kCombination].Clear();
            pages_.tabs->setCurrentIndex(3);
            break;
        case GenerationMode::kNickname:
            lists_[ResultList::kNickname].Clear();
            pages_.tabs->setCurrentIndex(4);
            break;
        case GenerationMode::kEnglish:
            pages_.english->surname()->setText(pages_.mode->surname()->text());
            lists_.english.Clear();
            pages_.tabs->setCurrentIndex(5);
            break;
        case GenerationMode::kSuperLucky:
            if (surname != last_run_surname_) {
                lists_[ResultList::kSuperLucky].Clear();
                pages_.super_lucky->pause()->setText(kPause);
                pages_.super_lucky->generate()->setEnabled(true);
                last_run_surname_ = surname;
                ShowPage(Page::kSuperLucky);
                StopCurrentRun();
            } else {
                ShowPage(Page::kSuperLucky);
            }
            pages_.super_lucky->filters()->MasterClicked(ElementFilterRows::kRequired);
            break;
    }
}

void GenerationControls::Generate(GenerationMode mode) {
    if (mode == GenerationMode::kEnglish) {
        // The English page checks its own two boxes (no icon, no "!").
        if (pages_.english->surname()->text().isEmpty())
            return Message("请输入姓氏", MessageIcon::kNone);
        if (pages_.english->given()->text().isEmpty())
            return Message("请输入名字", MessageIcon::kNone);
        // A second press would append the same names again: the list starts empty.
        lists_.english.Clear();
    } else if (std::optional<ResultList> list = ScoredListOf(mode)) {
        lists_[*list].Clear();
    }
    StartRun(mode);
}

GenerationInputs GenerationControls::ReadInputs(GenerationMode mode) const {
    GenerationInputs inputs;
    inputs.mode = mode;
    inputs.surname = ToGbk(pages_.mode->surname()->text());
    inputs.sex = ToGbk(pages_.mode->sex()->currentText());
    inputs.name_length = ToGbk(pages_.mode->name_length()->currentText());
    inputs.generation_char = generation_char_;
    inputs.filters = pages_.super_lucky->filters()->Filters();
    inputs.combination_text = ToGbk(pages_.combination->characters()->toPlainText());
    inputs.nickname = pages_.nickname->Pattern();
    inputs.english_given = ToGbk(pages_.english->given()->text());
    inputs.english_gender = pages_.english->Gender();
    inputs.english_min_length = pages_.english->MinLength();
    inputs.english_max_length = pages_.english->MaxLength();
    inputs.poem_boxes = pages_.poem_boxes();
    inputs.avoid_unsuitable = pages_.mode->avoid_unsuitable()->isChecked();
    return inputs;
}

void GenerationControls::StartRun(GenerationMode mode) {
    StopCurrentRun();
    auto inputs = std::make_shared<GenerationInputs>(ReadInputs(mode));
    // The run's host is made here, on the window thread, once its control exists.
    std::shared_ptr<RunControl> control =
        worker_.Start([this, inputs, lexicon = lexicon_,
                       order = order_tables_](const std::shared_ptr<RunControl>& run) {
            std::unique_ptr<GenerationHost> host = host_.ForRun(run, std::move(*inputs));
            GenerationEngine(db_, *host, *run, EngineOptions(0, lexicon, order)).Run();
        });
    if (!control) return;  // no thread: the run stays unstarted
    host_.SetCurrentRun(control->id());
    running_ = mode;
}

void GenerationControls::StopCurrentRun() {
    if (!running_) return;
    const GenerationMode stopped = *running_;
    worker_.Stop();
    host_.DropCurrentRun();
    running_.reset();
    MakeStoppedRunUsable(stopped);
}

void GenerationControls::MakeStoppedRunUsable(GenerationMode mode) {
    CloseWaitingBox();
    if (std::optional<ResultList> list = ScoredListOf(mode)) lists_[*list].RemoveUnfilled();
    if (mode == GenerationMode::kHighScore) {
        pages_.high_score->pause()->setText(kPause);
        pages_.high_score->pause()->setEnabled(false);
        pages_.high_score->regenerate()->setEnabled(true);
    } else if (mode == GenerationMode::kSuperLucky) {
        pages_.super_lucky->pause()->setText(kPause);
        pages_.super_lucky->pause()->setEnabled(false);
        pages_.super_lucky->generate()->setEnabled(true);
        pages_.super_lucky->export_list()->setEnabled(true);
    }
    for (Control control : ControlsEnabledAtEnd())
        SetEnabled(control, true);
    // A paused run also disabled the other mode buttons, 经典起名 among them.
    for (const ModeChoice& choice : ModeChoices())
        pages_.mode->ModeButton(choice.mode)->setEnabled(true);
}

void GenerationControls::TogglePause(GenerationMode mode) {
    const bool high = mode == GenerationMode::kHighScore;
    QPushButton* pause = high ? pages_.high_score->pause() : pages_.super_lucky->pause();
    QPushButton* exporter =
        high ? pages_.high_score->export_list() : pages_.super_lucky->export_list();
    const bool pausing = pause->text() == kPause;
    if (pausing) {
        worker_.Suspend();
        host_.SetPaused(true);
        SetEnabled(Control::kToolbarModeSelect, true);
    } else {
        worker_.Resume();
        host_.SetPaused(false);
    }
    for (const ModeChoice& other : ModeChoices())
        if (other.mode != mode) pages_.mode->ModeButton(other.mode)->setEnabled(!pausing);
    exporter->setEnabled(pausing);
    pause->setText(pausing ? kContinue : kPause);
}

void GenerationControls::EditGenerationChar() {
    auto* dialog = new GenerationCharDialog(db_, generation_char_, pages_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        generation_char_ = dialog->setting();
        pages_.mode->ShowGenerationCharSet(generation_char_.kind != GenerationCharKind::kNone);
    });
    dialog->open();
}

void GenerationControls::StopForExit() {
    worker_.Stop();
    host_.DropCurrentRun();
    running_.reset();
    CloseWaitingBox();
}

void GenerationControls::ShowWaitingBox() {
    if (!waiting_box_) return;
    waiting_box_->show();
    waiting_box_->raise();
}

void GenerationControls::CloseWaitingBox() {
    if (waiting_box_) waiting_box_->hide();
}

void GenerationControls::SetEnabled(Control control, bool enabled) {
    QObject* target = pages_.window->findChild<QObject*>(QString::fromUtf8(ControlName(control)));
    if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setEnabled(enabled);
}

void GenerationControls::ShowPage(Page page) {
    if (page == Page::kPoemGenerate) {
        pages_.tabs->setCurrentIndex(2);
        pages_.show_poem_names();
        return;
    }
    pages_.tabs->setCurrentIndex(static_cast<int>(page));
}

void GenerationControls::SetClassicText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pages_.classic->names()->setPlainText(shown);
}

QWidget* GenerationControls::MessageParent() {
    return pages_.window;
}

}  // namespace qinghe::ui
