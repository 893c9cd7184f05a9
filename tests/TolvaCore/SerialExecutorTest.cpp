#include "TolvaCore/SerialExecutor.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace tolva::TolvaCore;

TEST(SerialExecutorTest, RunsOperationsOneAtATimeInSubmissionOrder) {
  SerialExecutor executor;
  std::vector<int> order;  // unguarded on purpose: only the executor touches it
  std::atomic<int> running = 0;
  std::atomic<bool> overlapped = false;
  constexpr int threads = 4;
  constexpr int perThread = 200;

  std::vector<std::thread> submitters;
  for (int t = 0; t < threads; ++t)
    submitters.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i)
        executor.submit([&, value = t * perThread + i] {
          if (running.fetch_add(1) != 0) overlapped = true;
          order.push_back(value);
          running.fetch_sub(1);
        });
    });
  for (auto& submitter : submitters) submitter.join();
  executor.submit([] {}).get();

  EXPECT_FALSE(overlapped);
  ASSERT_EQ(order.size(), std::size_t{threads * perThread});
  std::vector<int> lastOfThread(threads, -1);  // each submitter's operations keep their order
  for (const int value : order) {
    EXPECT_GT(value, lastOfThread[value / perThread]);
    lastOfThread[value / perThread] = value;
  }
}

TEST(SerialExecutorTest, HandsBackResultsAndFailures) {
  SerialExecutor executor;
  EXPECT_EQ(executor.submit([] { return 6 * 7; }).get(), 42);
  auto failing = executor.submit([]() -> int { throw std::out_of_range("no such chunk"); });
  EXPECT_THROW(failing.get(), std::out_of_range);
  EXPECT_EQ(executor.submit([] { return std::string("still running"); }).get(), "still running");
}

TEST(SerialExecutorTest, KnowsWhetherTheCallerRunsOnIt) {
  SerialExecutor executor;
  EXPECT_FALSE(executor.isCurrent());
  EXPECT_TRUE(executor.submit([&] { return executor.isCurrent(); }).get());
}

TEST(SerialExecutorTest, ShutdownFinishesQueuedWorkThenRefusesMore) {
  SerialExecutor executor;
  std::promise<void> gate;
  auto first = executor.submit([opened = gate.get_future()]() mutable { opened.wait(); return 1; });
  auto second = executor.submit([] { return 2; });

  std::thread closer([&] { executor.shutdown(); });
  gate.set_value();
  closer.join();

  EXPECT_EQ(first.get(), 1);
  EXPECT_EQ(second.get(), 2);
  EXPECT_THROW(executor.submit([] {}), ExecutorShutDown);
  executor.shutdown();  // again: nothing happens
}

TEST(SerialExecutorTest, AnOperationMayDestroyItsOwnExecutor) {
  auto executor = std::make_unique<SerialExecutor>();
  std::latch queued(1);
  std::promise<void> laterRan;
  executor->submit([&] {
    queued.wait();
    executor.reset();  // shutdown from the executor's own thread must not wait for itself
  });
  executor->submit([&] { laterRan.set_value(); });
  queued.count_down();
  laterRan.get_future().get();  // the work queued before the shutdown still ran
  EXPECT_EQ(executor, nullptr);
}
