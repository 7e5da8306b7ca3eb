// The engine's host in the desktop program. The engine calls it on the
// worker thread; every call is queued to the window thread tagged with its
// run's id and applied there in order, unless the run is no longer the
// current one (then it is dropped) or the current run is paused (then it is
// held until the run continues). A message the run waits for is a real
// message box, answered on the window thread; stopping the run releases the
// wait and closes the box.
#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "generation/generation_host.h"
#include "generation/run_control.h"

class QMessageBox;

namespace qinghe::ui {

class RunWindow;

class WindowGenerationHost : public QObject {
    Q_OBJECT
  public:
    explicit WindowGenerationHost(RunWindow& window, QObject* parent = nullptr);
    ~WindowGenerationHost() override;

    // The host one run talks to; `inputs` were read from the window before
    // the run started. Made on the window thread, used on the worker.
    std::unique_ptr<GenerationHost> ForRun(std::shared_ptr<RunControl> control,
                                           GenerationInputs inputs);

    // From now on only calls of `run` are applied (0: none).
    void SetCurrentRun(RunId run);
    RunId current_run() const { return current_; }
    // While paused the current run's calls are held, in order.
    void SetPaused(bool paused);
    // The current run was stopped: its held calls are dropped, its message
    // boxes close, and nothing more of it is applied.
    void DropCurrentRun();

  Q_SIGNALS:
    // The worker of `run` has left (at its end or after a stop).
    void runLeft(RunId run);

  private:
    class RunHost;
    using Call = std::function<void()>;

    // Thread-safe: queues `call` to the window thread.
    void Post(RunId run, Call call);
    void PostLeft(RunId run);
    void Deliver(RunId run, const Call& call);
    void OpenMessage(const std::shared_ptr<RunControl>& control, const std::string& text,
                     const std::string& title, MessageIcon icon, std::shared_ptr<bool> answered);
    void CloseMessages();

    RunWindow& window_;
    RunId current_ = 0;
    bool paused_ = false;
    std::deque<Call> held_;
    std::vector<QPointer<QMessageBox>> messages_;
};

}  // namespace qinghe::ui
