// The thread that runs generation. One run at a time: starting a new run
// asks the one before to stop, so two runs never write into one list. The
// window thread never waits here: Start and Stop only ask, and a run that
// was asked to stop leaves at its next safe point, on its own.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "generation/run_control.h"

namespace qinghe {

class WorkerThread {
  public:
    // The routine gets its run's control (shared: a window host keeps it to
    // answer a message after the routine has gone on).
    using Routine = std::function<void(const std::shared_ptr<RunControl>&)>;

    WorkerThread() = default;
    // Stops every run and waits until all have left (the program's exit).
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Asks the run before (if any) to stop, then runs `routine` on a new
    // thread. Returns the new run's control; null when the thread could not
    // be created.
    std::shared_ptr<RunControl> Start(Routine routine);
    // Asks the current run to stop: it starts no further change to the
    // window. Returns at once.
    void Stop();
    void Suspend();
    void Resume();
    // Waits until the current run has left, by itself or after a Stop. For
    // the command line and tests; the window thread never calls it.
    void Wait();

    // The control of the current (or last) run, null before the first.
    std::shared_ptr<RunControl> current() const;

  private:
    struct Thread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> left;
    };
    // Joins the threads that have already left (which takes no time).
    void JoinLeftThreads();

    mutable std::mutex mutex_;
    std::shared_ptr<RunControl> control_;
    std::vector<Thread> threads_;  // the current run's thread last
    RunId next_id_ = 1;
};

}  // namespace qinghe
