#include "ScreenRuntime/EngineCalls.hpp"

#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

using namespace tolva;
using ScreenRuntime::EngineCalls;
using ScreenRuntime::Outcome;

namespace {

// An engine failure of a type of its own, to see that it arrives unchanged.
struct EngineFailure {
  int code;
};

// Blocks like an engine operation until its caller asks it to stop.
void blockUntilStopped(const TolvaCore::StopToken& stop, std::atomic<bool>& sawStop) {
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  wake.wait(lock, stop, [] { return false; });
  sawStop = true;
  TolvaCore::throwIfStopped(stop);
}

class EngineCallsTest : public testing::Test {
 protected:
  EngineCalls calls{2};
  QObject receiver;
  QThread* const mainThread = QThread::currentThread();
};

TEST_F(EngineCallsTest, ResultIsComputedOnAWorkerAndArrivesOnTheMainThread) {
  QThread* workThread = nullptr;
  QThread* doneThread = nullptr;
  std::optional<std::string> result;
  calls.run(
      &receiver, {},
      [&](TolvaCore::StopToken) {
        workThread = QThread::currentThread();
        return std::string("transcript");
      },
      [&](Outcome<std::string> outcome) {
        doneThread = QThread::currentThread();
        result = outcome.value();
      });
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, "transcript");
  EXPECT_NE(workThread, mainThread);
  EXPECT_EQ(doneThread, mainThread);
}

TEST_F(EngineCallsTest, ThrownErrorsArriveOnTheMainThreadWithTheirOwnType) {
  QThread* valueThread = nullptr;
  QThread* voidThread = nullptr;
  std::optional<int> valueCode, voidCode;
  calls.run(
      &receiver, {}, [](TolvaCore::StopToken) -> int { throw EngineFailure{7}; },
      [&](Outcome<int> outcome) {
        valueThread = QThread::currentThread();
        EXPECT_FALSE(outcome.succeeded());
        try {
          outcome.value();
        } catch (const EngineFailure& failure) {
          valueCode = failure.code;
        }
      });
  calls.run(
      &receiver, {}, [](TolvaCore::StopToken) { throw EngineFailure{9}; },
      [&](Outcome<void> outcome) {
        voidThread = QThread::currentThread();
        try {
          std::rethrow_exception(outcome.error());
        } catch (const EngineFailure& failure) {
          voidCode = failure.code;
        }
      });
  ASSERT_TRUE(processEventsUntil([&] { return valueCode && voidCode; }));
  EXPECT_EQ(*valueCode, 7);
  EXPECT_EQ(*voidCode, 9);
  EXPECT_EQ(valueThread, mainThread);
  EXPECT_EQ(voidThread, mainThread);
}

TEST_F(EngineCallsTest, CancellingStopsTheWorkAndDeliversNothing) {
  TolvaCore::StopSource stop;
  std::atomic<bool> sawStop = false;
  bool delivered = false;
  calls.run(
      &receiver, stop.get_token(), [&](TolvaCore::StopToken token) { blockUntilStopped(token, sawStop); },
      [&](Outcome<void>) { delivered = true; });
  stop.request_stop();
  calls.waitForWorkers();
  processEventsFor(50);
  EXPECT_TRUE(sawStop);
  EXPECT_FALSE(delivered);
}

TEST_F(EngineCallsTest, ACallCancelledAfterItsWorkReturnedDeliversNothing) {
  TolvaCore::StopSource stop;
  bool delivered = false;
  calls.run(
      &receiver, stop.get_token(), [](TolvaCore::StopToken) { return 1; }, [&](Outcome<int>) { delivered = true; });
  calls.waitForWorkers();  // the outcome is now waiting for the main thread
  stop.request_stop();
  processEventsFor(50);
  EXPECT_FALSE(delivered);
}

TEST_F(EngineCallsTest, AnAlreadyCancelledCallHandsTheWorkAStoppedToken) {
  TolvaCore::StopSource stop;
  stop.request_stop();
  std::atomic<bool> tokenStopped = false;
  bool delivered = false;
  calls.run(
      &receiver, stop.get_token(), [&](TolvaCore::StopToken token) { tokenStopped = token.stop_requested(); },
      [&](Outcome<void>) { delivered = true; });
  calls.waitForWorkers();
  processEventsFor(20);
  EXPECT_TRUE(tokenStopped);
  EXPECT_FALSE(delivered);
}

TEST_F(EngineCallsTest, AReceiverDestroyedDuringTheWorkStopsItAndGetsNothing) {
  auto* model = new QObject;
  std::atomic<bool> sawStop = false;
  bool delivered = false;
  calls.run(
      model, {}, [&](TolvaCore::StopToken token) { blockUntilStopped(token, sawStop); },
      [&](Outcome<void>) { delivered = true; });
  delete model;
  calls.waitForWorkers();
  processEventsFor(50);
  EXPECT_TRUE(sawStop);
  EXPECT_FALSE(delivered);
}

TEST_F(EngineCallsTest, AReceiverDestroyedBeforeDeliveryGetsNothing) {
  auto* model = new QObject;
  bool delivered = false;
  calls.run(
      model, {}, [](TolvaCore::StopToken) { return 1; }, [&](Outcome<int>) { delivered = true; });
  calls.waitForWorkers();
  delete model;
  processEventsFor(50);
  EXPECT_FALSE(delivered);
}

TEST(EngineCallsShutdownTest, DestroyingThePoolStopsRunningWorkAndDeliversNothing) {
  QObject receiver;
  std::atomic<bool> sawStop = false;
  bool delivered = false;
  {
    EngineCalls calls(1);
    calls.run(
        &receiver, {}, [&](TolvaCore::StopToken token) { blockUntilStopped(token, sawStop); },
        [&](Outcome<void>) { delivered = true; });
    // Let the worker begin its wait before the pool goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  processEventsFor(50);
  EXPECT_TRUE(sawStop);
  EXPECT_FALSE(delivered);
}

TEST_F(EngineCallsTest, CallsRunSideBySideOnTheWorkers) {
  // Two calls that each wait for the other finish only when run at once.
  std::atomic<int> arrived = 0;
  int finished = 0;
  for (int i = 0; i < 2; ++i)
    calls.run(
        &receiver, {},
        [&](TolvaCore::StopToken) {
          ++arrived;
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
          while (arrived < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
          return arrived.load();
        },
        [&](Outcome<int> outcome) { finished += outcome.value() == 2; });
  ASSERT_TRUE(processEventsUntil([&] { return finished == 2; }));
}

}  // namespace
