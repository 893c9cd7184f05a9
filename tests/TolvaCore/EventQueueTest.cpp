#include "TolvaCore/EventQueue.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace tolva::TolvaCore;

namespace {

std::vector<int> drain(EventQueue<int>& queue) {
  std::vector<int> values;
  while (auto value = queue.tryNext()) values.push_back(*value);
  return values;
}

}  // namespace

TEST(EventQueueTest, BufferingPolicyDecidesWhatAFullBufferDrops) {
  using enum YieldResult;
  struct Case {
    BufferingPolicy policy;
    std::vector<YieldResult> results;  // of yielding 1, 2, 3, 4
    std::vector<int> read;
  };
  const Case cases[] = {
      {BufferingPolicy::unbounded(), {enqueued, enqueued, enqueued, enqueued}, {1, 2, 3, 4}},
      {BufferingPolicy::newest(2), {enqueued, enqueued, enqueued, enqueued}, {3, 4}},
      {BufferingPolicy::oldest(2), {enqueued, enqueued, dropped, dropped}, {1, 2}},
      {BufferingPolicy::newest(1), {enqueued, enqueued, enqueued, enqueued}, {4}},
      {BufferingPolicy::newest(0), {dropped, dropped, dropped, dropped}, {}},
      {BufferingPolicy::oldest(0), {dropped, dropped, dropped, dropped}, {}},
  };
  for (const auto& c : cases) {
    EventQueue<int> queue(c.policy);
    std::vector<YieldResult> results;
    for (int value = 1; value <= 4; ++value) results.push_back(queue.yield(value));
    EXPECT_EQ(results, c.results) << static_cast<int>(c.policy.kind) << " " << c.policy.limit;
    EXPECT_EQ(drain(queue), c.read) << static_cast<int>(c.policy.kind) << " " << c.policy.limit;
  }
}

TEST(EventQueueTest, ReadingMakesRoomAgain) {
  EventQueue<int> queue(BufferingPolicy::oldest(1));
  EXPECT_EQ(queue.yield(1), YieldResult::enqueued);
  EXPECT_EQ(queue.next(), 1);
  EXPECT_EQ(queue.yield(2), YieldResult::enqueued);
  EXPECT_EQ(queue.next(), 2);
}

TEST(EventQueueTest, TheEndReachesTheReaderAfterTheBufferedValues) {
  EventQueue<int> queue;
  queue.yield(1);
  queue.yield(2);
  queue.finish();
  EXPECT_EQ(queue.yield(3), YieldResult::terminated);
  EXPECT_EQ(queue.next(), 1);
  EXPECT_EQ(queue.next(), 2);
  EXPECT_EQ(queue.next(), std::nullopt);
  EXPECT_EQ(queue.next(), std::nullopt);  // the end stays visible
}

TEST(EventQueueTest, AWaitingReaderWakesForAValueAndForTheEnd) {
  EventQueue<std::string> queue(BufferingPolicy::newest(1024));
  std::vector<std::string> read;
  std::thread reader([&] {
    while (auto value = queue.next()) read.push_back(*value);
  });
  queue.yield("started");
  queue.yield("paused");
  queue.finish();
  reader.join();
  EXPECT_EQ(read, (std::vector<std::string>{"started", "paused"}));
}

TEST(EventQueueTest, AStopReleasesAWaitingReaderWithoutEndingTheStream) {
  EventQueue<int> queue;
  StopSource stop;
  std::optional<int> read = 0;
  std::thread reader([&] { read = queue.next(stop.get_token()); });
  stop.request_stop();
  reader.join();
  EXPECT_EQ(read, std::nullopt);
  EXPECT_EQ(queue.yield(5), YieldResult::enqueued);
  EXPECT_EQ(queue.next(), 5);
}
