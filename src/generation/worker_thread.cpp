#include "generation/worker_thread.h"

#include <algorithm>
#include <system_error>

namespace qinghe {

WorkerThread::~WorkerThread() {
    std::vector<Thread> threads;
    {
        std::lock_guard lock(mutex_);
        if (control_) control_->Stop();
        threads = std::move(threads_);
    }
    for (Thread& t : threads)
        if (t.thread.joinable()) t.thread.join();
}

std::shared_ptr<RunControl> WorkerThread::Start(Routine routine) {
    std::lock_guard lock(mutex_);
    if (control_) control_->Stop();
    JoinLeftThreads();
    auto control = std::make_shared<RunControl>(next_id_++);
    auto left = std::make_shared<std::atomic<bool>>(false);
    try {
        std::thread thread([routine = std::move(routine), control, left] {
            routine(control);
            left->store(true, std::memory_order_release);
        });
        threads_.push_back({std::move(thread), left});
    } catch (const std::system_error&) {
        return nullptr;  // no thread: the run stays unstarted
    }
    control_ = control;
    return control;
}

void WorkerThread::JoinLeftThreads() {
    auto left = [](Thread& t) { return t.left->load(std::memory_order_acquire); };
    for (Thread& t : threads_)
        if (left(t) && t.thread.joinable()) t.thread.join();
    std::erase_if(threads_, [](const Thread& t) { return !t.thread.joinable(); });
}

void WorkerThread::Stop() {
    std::lock_guard lock(mutex_);
    if (control_) control_->Stop();
}

void WorkerThread::Wait() {
    std::thread current;
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) return;
        current = std::move(threads_.back().thread);
        threads_.pop_back();
    }
    if (current.joinable()) current.join();
}

void WorkerThread::Suspend() {
    std::lock_guard lock(mutex_);
    if (control_) control_->Suspend();
}

void WorkerThread::Resume() {
    std::lock_guard lock(mutex_);
    if (control_) control_->Resume();
}

std::shared_ptr<RunControl> WorkerThread::current() const {
    std::lock_guard lock(mutex_);
    return control_;
}

}  // namespace qinghe
