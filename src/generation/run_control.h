// Pause, continue and stop of one generation run, as requests the engine
// honours between candidates and between pool entries: a paused run starts
// no change to the window until it continues, a stopped run starts none at
// all. No lock is held while the engine calls the window; a window host
// that must be exact about a change already under way when the user pressed
// 暂停 holds or drops it by the run's id and state.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace qinghe {

using RunId = std::uint64_t;

class RunControl {
  public:
    explicit RunControl(RunId id = 0) : id_(id) {}

    RunId id() const { return id_; }

    void Suspend();
    void Resume();
    void Stop();  // also ends a suspended run and releases WaitUntil

    bool stop_requested() const { return state_.load(std::memory_order_acquire) == kStopped; }
    bool suspended() const { return state_.load(std::memory_order_acquire) == kSuspended; }

    // Called by the engine at its safe points: waits while suspended and
    // returns false once a stop has been requested.
    bool Checkpoint() {
        int state = state_.load(std::memory_order_acquire);
        if (state == kRunning) return true;
        return WaitWhileSuspended();
    }

    // Waits until `ready()` holds or the run is stopped; false when stopped.
    // The worker uses it to wait for the window thread (a message being
    // answered), so a stop from the window thread never waits for a worker
    // that waits for it. `ready` is tested under the control's own lock and
    // made true through Complete.
    template <typename Ready>
    bool WaitUntil(Ready&& ready) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ready() || stop_requested(); });
        return !stop_requested();
    }
    // Runs `complete` (which makes a WaitUntil condition true) under the
    // control's lock and wakes the waiter.
    template <typename Action>
    void Complete(Action&& complete) {
        {
            std::lock_guard lock(mutex_);
            complete();
        }
        changed_.notify_all();
    }

  private:
    enum : int { kRunning, kSuspended, kStopped };
    bool WaitWhileSuspended();

    RunId id_;
    std::atomic<int> state_{kRunning};
    std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace qinghe
