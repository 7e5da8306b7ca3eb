#include "generation/ui/window_generation_host.h"

#include <QMetaObject>

#include "base/ui/message_box.h"
#include "base/ui/qt_text.h"
#include "generation/ui/english_list_model.h"
#include "generation/ui/result_list_model.h"
#include "generation/ui/run_window.h"

namespace qinghe::ui {

// The worker's side: every call becomes a queued call tagged with the run.
class WindowGenerationHost::RunHost : public GenerationHost {
  public:
    RunHost(WindowGenerationHost& owner, std::shared_ptr<RunControl> control,
            GenerationInputs inputs)
        : owner_(owner), control_(std::move(control)), inputs_(std::move(inputs)) {}
    ~RunHost() override { owner_.PostLeft(control_->id()); }

    GenerationInputs ReadInputs() override { return inputs_; }
    void ShowWaitingBox() override {
        Post([](RunWindow& w) { w.ShowWaitingBox(); });
    }
    void CloseWaitingBox() override {
        Post([](RunWindow& w) { w.CloseWaitingBox(); });
    }
    void SetEnabled(Control control, bool enabled) override {
        Post([=](RunWindow& w) { w.SetEnabled(control, enabled); });
    }
    void ShowPage(Page page) override {
        Post([=](RunWindow& w) { w.ShowPage(page); });
    }
    void ShowMessage(const std::string& text, const std::string& title,
                     MessageIcon icon) override {
        auto answered = std::make_shared<bool>(false);
        WindowGenerationHost* owner = &owner_;
        owner_.Post(control_->id(), [=, control = control_] {
            owner->OpenMessage(control, text, title, icon, answered);
        });
        // Read under the control's lock, which Complete takes to set it.
        control_->WaitUntil([&] { return *answered; });
    }
    void InsertPlaceholderRows(ResultList list, int count) override {
        Post([=](RunWindow& w) { w.List(list).AppendPlaceholders(count); });
    }
    void FillRows(ResultList list, int first_row, std::span<const NameCandidate> rows) override {
        Post([list, first_row, batch = std::vector<NameCandidate>(rows.begin(), rows.end())](
                 RunWindow& w) { w.List(list).Fill(first_row, batch); });
    }
    void RemoveRowsFrom(ResultList list, int row) override {
        Post([=](RunWindow& w) { w.List(list).RemoveFrom(row); });
    }
    void ShowSortedRows(ResultList list, std::vector<NameCandidate> rows) override {
        auto sorted = std::make_shared<std::vector<NameCandidate>>(std::move(rows));
        Post([=](RunWindow& w) { w.List(list).Replace(std::move(*sorted)); });
    }
    void AppendEnglishRows(std::span<const EnglishNameRow> rows) override {
        Post([batch = std::vector<EnglishNameRow>(rows.begin(), rows.end())](RunWindow& w) {
            w.EnglishList().Append(batch);
        });
    }
    void SetClassicText(const std::string& text) override {
        Post([text](RunWindow& w) { w.SetClassicText(FromGbk(text)); });
    }

  private:
    template <typename Change>
    void Post(Change change) {
        RunWindow* window = &owner_.window_;
        owner_.Post(control_->id(), [window, change = std::move(change)] { change(*window); });
    }

    WindowGenerationHost& owner_;
    std::shared_ptr<RunControl> control_;
    GenerationInputs inputs_;
};

WindowGenerationHost::WindowGenerationHost(RunWindow& window, QObject* parent)
    : QObject(parent), window_(window) {}

WindowGenerationHost::~WindowGenerationHost() {
    CloseMessages();
}

std::unique_ptr<GenerationHost> WindowGenerationHost::ForRun(std::shared_ptr<RunControl> control,
                                                             GenerationInputs inputs) {
    return std::make_unique<RunHost>(*this, std::move(control), std::move(inputs));
}

void WindowGenerationHost::SetCurrentRun(RunId run) {
    if (run != current_) DropCurrentRun();
    current_ = run;
}

void WindowGenerationHost::SetPaused(bool paused) {
    paused_ = paused;
    while (!paused_ && !held_.empty()) {
        Call call = std::move(held_.front());
        held_.pop_front();
        call();
    }
}

void WindowGenerationHost::DropCurrentRun() {
    held_.clear();
    paused_ = false;
    current_ = 0;
    CloseMessages();
}

void WindowGenerationHost::Post(RunId run, Call call) {
    QMetaObject::invokeMethod(
        this, [this, run, call = std::move(call)] { Deliver(run, call); }, Qt::QueuedConnection);
}

void WindowGenerationHost::PostLeft(RunId run) {
    QMetaObject::invokeMethod(
        this, [this, run] { Q_EMIT runLeft(run); }, Qt::QueuedConnection);
}

void WindowGenerationHost::Deliver(RunId run, const Call& call) {
    if (run != current_) return;  // a run that was stopped: its calls are void
    if (paused_)
        held_.push_back(call);
    else
        call();
}

void WindowGenerationHost::OpenMessage(const std::shared_ptr<RunControl>& control,
                                       const std::string& text, const std::string& title,
                                       MessageIcon icon, std::shared_ptr<bool> answered) {
    messages_.emplace_back(OpenMessageBox(window_.MessageParent(), FromGbk(text), FromGbk(title),
                                          icon, [control, answered] {
                                              control->Complete([&] { *answered = true; });
                                          }));
}

void WindowGenerationHost::CloseMessages() {
    for (QPointer<QMessageBox>& box : messages_)
        if (box) box->close();
    messages_.clear();
}

}  // namespace qinghe::ui
