// Pause, continue and stop of a run on the worker thread. The window thread
// only asks: once the engine has seen a pause or a stop at its next safe
// point it starts no further change to the window.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "generation/engine_test_support.h"
#include "generation/worker_thread.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

using namespace std::chrono_literals;
using test::EngineRun;

// A high-score run over the pool fixture.
class HighScoreRun : public EngineRun {
  public:
    HighScoreRun() : EngineRun(test::PoolFixture()) {
        host.inputs.mode = GenerationMode::kHighScore;
    }

    // Runs `act` on the worker once the run has handed over row `row`, then
    // reports the rows shown at that moment.
    std::future<int> AtRow(int row, std::function<void()> act) {
        host.on_fill = [this, row, act](int last) {
            if (last >= row && !signalled_.exchange(true)) {
                act();
                reached_.set_value(host.filled_count());
            }
        };
        return reached_.get_future();
    }

  private:
    std::promise<int> reached_;
    std::atomic<bool> signalled_{false};
};

WorkerThread::Routine Engine(EngineRun& run) {
    return [&run](const std::shared_ptr<RunControl>& control) {
        GenerationEngine(run.db(), run.host, *control, {7}).Run();
    };
}

TEST(RunControlTest, PausedRunAddsNothingUntilItContinues) {
    HighScoreRun run;
    WorkerThread worker;
    std::future<int> paused = run.AtRow(100, [&] { worker.Suspend(); });
    worker.Start(Engine(run));
    int paused_at = paused.get();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(run.host.filled_count(), paused_at);
    EXPECT_TRUE(worker.current()->suspended());
    worker.Resume();
    worker.Wait();  // the run goes on to its end
    EXPECT_EQ(run.host.enabled(Control::kToolbarModeSelect), true);
    EXPECT_EQ(run.host.filled_rows(ResultList::kHighScore).size(), 10000u);
}

TEST(RunControlTest, StoppedRunAddsNothingAfterTheStop) {
    HighScoreRun run;
    WorkerThread worker;
    std::future<int> stopped = run.AtRow(100, [&] { worker.Stop(); });
    worker.Start(Engine(run));
    int stopped_at = stopped.get();
    worker.Wait();
    EXPECT_EQ(run.host.filled_count(), stopped_at);
    EXPECT_LT(stopped_at, 10000);
    // None of the closing steps ran: no trim, no sort, buttons left as they were.
    auto events = run.host.events();
    EXPECT_EQ(std::find(events.begin(), events.end(), "sorted 超级列表框_高分起名"), events.end());
    EXPECT_NE(run.host.enabled(Control::kToolbarModeSelect), true);
}

TEST(RunControlTest, StopEndsASuspendedRun) {
    HighScoreRun run;
    WorkerThread worker;
    std::future<int> paused = run.AtRow(10, [&] { worker.Suspend(); });
    worker.Start(Engine(run));
    int paused_at = paused.get();
    worker.Stop();
    worker.Wait();  // the suspended run has left
    EXPECT_EQ(run.host.filled_count(), paused_at);
}

// A message the user never answers: the worker waits for the window thread,
// and a stop asked by the window thread must end that wait, not wait for it.
TEST(RunControlTest, StopReleasesARunWaitingForAnAnswer) {
    HighScoreRun run;
    run.host.inputs.name_length = "一字"_gbk;  // the run opens with a message
    WorkerThread worker;
    std::promise<void> waiting;
    run.host.on_message = [&] {
        waiting.set_value();
        worker.current()->WaitUntil([] { return false; });
    };
    worker.Start(Engine(run));
    waiting.get_future().wait();
    worker.Stop();  // returns at once
    worker.Wait();
    EXPECT_EQ(run.host.filled_count(), 0);
    EXPECT_TRUE(run.host.rows(ResultList::kHighScore).empty());
}

TEST(RunControlTest, AnAnswerEndsTheWaitAndTheRunGoesOn) {
    HighScoreRun run;
    run.host.inputs.name_length = "一字"_gbk;
    WorkerThread worker;
    bool answered = false;
    run.host.on_message = [&] {
        std::shared_ptr<RunControl> control = worker.current();
        std::thread user([&] { control->Complete([&] { answered = true; }); });
        EXPECT_TRUE(control->WaitUntil([&] { return answered; }));
        user.join();
    };
    worker.Start(Engine(run));
    worker.Wait();
    EXPECT_GT(run.host.filled_count(), 0);
    EXPECT_EQ(run.host.enabled(Control::kToolbarModeSelect), true);
}

TEST(RunControlTest, StartingANewRunEndsTheOneBefore) {
    HighScoreRun first, second;
    WorkerThread worker;
    std::promise<void> at_row, second_started;
    std::shared_future<void> started = second_started.get_future().share();
    // The first run is held at row 10 until the second has started.
    std::future<int> reached = first.AtRow(10, [&] {
        at_row.set_value();
        started.wait();
    });
    auto first_control = worker.Start(Engine(first));
    at_row.get_future().wait();
    auto second_control = worker.Start(Engine(second));
    second_started.set_value();
    int first_rows = reached.get();
    EXPECT_TRUE(first_control->stop_requested());
    EXPECT_NE(first_control->id(), second_control->id());
    worker.Wait();  // the second run's end
    EXPECT_EQ(second.host.filled_rows(ResultList::kHighScore).size(), 10000u);
    EXPECT_EQ(first.host.filled_count(), first_rows);
}

TEST(RunControlTest, ControlsWithoutARunDoNothing) {
    WorkerThread worker;
    worker.Suspend();
    worker.Resume();
    worker.Stop();
    worker.Wait();
    EXPECT_EQ(worker.current(), nullptr);
}

}  // namespace
}  // namespace qinghe
