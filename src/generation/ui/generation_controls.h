// The generate, pause and continue controls of the main window: the start
// dispatch of "开始起名" over the seven modes, every page's generate button,
// and the window side of a run (what a run changes in the window). A run is
// started on the worker thread; its changes come back through the window
// host; the window thread never waits for it.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "generation/generation_inputs.h"
#include "generation/ui/generation_lists.h"
#include "generation/ui/generation_pages.h"
#include "generation/ui/run_window.h"
#include "generation/ui/window_generation_host.h"
#include "generation/worker_thread.h"
#include "quality/name_order_tables.h"
#include "quality/quality_lexicon.h"

namespace qinghe {
class DbObject;
class Messenger;
}  // namespace qinghe

namespace qinghe::ui {

class WaitingBox;

class GenerationControls : public QObject, public RunWindow {
    Q_OBJECT
  public:
    GenerationControls(DbObject& db, Messenger& messenger, GenerationLists& lists,
                       GenerationPages pages, QObject* parent = nullptr);
    ~GenerationControls() override;

    // "开始起名".
    void StartNaming();
    // The generate button of a page: runs that page's mode.
    void Generate(GenerationMode mode);
    // "暂停"/"继续" of the high-score (or super-lucky) page.
    void TogglePause(GenerationMode mode);
    // "设置辈份": opens the dialog over the window.
    void EditGenerationChar();
    // The program ends: the run stops and nothing more of it reaches the window.
    void StopForExit();

    const GenerationCharSetting& generation_char() const { return generation_char_; }
    // What the name-quality check knows and what orders names of equal score,
    // loaded once after the name database; runs started before they are set
    // load their own.
    void SetQualityData(std::shared_ptr<const QualityLexicon> lexicon,
                        std::shared_ptr<const NameOrderTables> order_tables) {
        lexicon_ = std::move(lexicon);
        order_tables_ = std::move(order_tables);
    }
    // True while a run's worker has not yet left.
    bool running() const { return running_.has_value(); }

    // RunWindow
    void ShowWaitingBox() override;
    void CloseWaitingBox() override;
    void SetEnabled(Control control, bool enabled) override;
    void ShowPage(Page page) override;
    ResultListModel& List(ResultList list) override { return lists_[list]; }
    EnglishListModel& EnglishList() override { return lists_.english; }
    void SetClassicText(const QString& text) override;
    QWidget* MessageParent() override;

  Q_SIGNALS:
    // A run's worker has left (at its end, or after being stopped).
    void runLeft();

  private:
    GenerationInputs ReadInputs(GenerationMode mode) const;
    // False (after telling the user) when the surname cannot be named with.
    bool SurnameAccepted();
    void StartRun(GenerationMode mode);
    // A run stopped before its end leaves its page usable: placeholders
    // removed, its buttons enabled and 暂停 reset, the mode commands back.
    void MakeStoppedRunUsable(GenerationMode mode);
    void StopCurrentRun();
    void Message(const char* text, MessageIcon icon);

    DbObject& db_;
    Messenger& messenger_;
    GenerationLists& lists_;
    GenerationPages pages_;
    QPointer<WaitingBox> waiting_box_;
    GenerationCharSetting generation_char_;
    std::string last_run_surname_;  // GBK; shared by the high-score and super-lucky modes
    std::optional<GenerationMode> running_;
    std::shared_ptr<const QualityLexicon> lexicon_;
    std::shared_ptr<const NameOrderTables> order_tables_;
    // Declared last: the worker's threads end before the host they call.
    WindowGenerationHost host_;
    WorkerThread worker_;
};

}  // namespace qinghe::ui
