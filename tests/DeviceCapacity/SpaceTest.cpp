#include "DeviceCapacity/PackSpace.hpp"
#include "DeviceCapacity/RecordingSpace.hpp"

#include <gtest/gtest.h>

using namespace tolva::DeviceCapacity;

namespace {
constexpr std::int64_t pack = 1'100'000'000;
constexpr std::int64_t room = 1'000'000'000;
constexpr std::int64_t reserve = 300'000'000;
constexpr std::int64_t adviceMinute = 21'120'000;
constexpr std::int64_t recordingMinute = 8'640'000;
}  // namespace

TEST(PackSpaceTest, ShortfallWhenTheRemainingBytesAndRoomDoNotFit) {
  struct Case {
    std::optional<std::int64_t> packBytes;
    std::int64_t present;
    std::optional<std::int64_t> free;
    std::optional<SpaceShortfall> expected;
  };
  const Case cases[] = {
      {pack, 0, pack + room - 1, SpaceShortfall{pack + room, pack + room - 1}},
      {pack, 0, pack + room, std::nullopt},
      {pack, pack / 2, pack / 2 + room - 1, SpaceShortfall{pack / 2 + room, pack / 2 + room - 1}},
      {pack, pack / 2, pack / 2 + room, std::nullopt},
      {pack, -5, pack + room - 1, SpaceShortfall{pack + room, pack + room - 1}},
      {pack, pack * 2, room - 1, SpaceShortfall{room, room - 1}},
      {std::nullopt, 0, 0, std::nullopt},
      {pack, 0, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PackSpace::shortfall(c.packBytes, c.present, c.free), c.expected)
        << c.packBytes.value_or(-1) << " / " << c.present << " / " << c.free.value_or(-1);
}

TEST(RecordingSpaceTest, AdviceCountsTheBiggerMinuteAgainstFiveAndSixty) {
  using A = RecordingSpace::Advice;
  const std::pair<std::optional<std::int64_t>, A> cases[] = {
      {reserve, {A::TooLittle{0}}},
      {reserve - 1, {A::TooLittle{0}}},
      {0, {A::TooLittle{0}}},
      {reserve + 5 * adviceMinute, {A::Limited{5}}},
      {reserve + 5 * adviceMinute - 1, {A::TooLittle{4}}},
      {reserve + 60 * adviceMinute, {A::Enough{}}},
      {reserve + 60 * adviceMinute - 1, {A::Limited{59}}},
      {std::nullopt, {A::Enough{}}},
  };
  for (const auto& [free, advice] : cases)
    EXPECT_EQ(RecordingSpace::advice(free), advice) << free.value_or(-1);
}

TEST(RecordingSpaceTest, ConditionCountsTheSmallerMinuteAgainstTwoAndTen) {
  using C = RecordingSpace::Condition;
  const std::pair<std::optional<std::int64_t>, C> cases[] = {
      {reserve + 2 * recordingMinute, {C::RunningLow{2}}},
      {reserve + 2 * recordingMinute - 1, {C::Full{}}},
      {reserve + 10 * recordingMinute, {C::Fine{}}},
      {reserve + 10 * recordingMinute - 1, {C::RunningLow{9}}},
      {0, {C::Full{}}},
      {std::nullopt, {C::Fine{}}},
  };
  for (const auto& [free, condition] : cases)
    EXPECT_EQ(RecordingSpace::condition(free), condition) << free.value_or(-1);
}

TEST(RecordingSpaceTest, TheSameSpaceIsLimitedBeforeAndFineDuring) {
  const std::int64_t free = reserve + 30 * adviceMinute;
  EXPECT_EQ(RecordingSpace::advice(free), RecordingSpace::Advice{RecordingSpace::Advice::Limited{30}});
  EXPECT_EQ(RecordingSpace::condition(free), RecordingSpace::Condition{RecordingSpace::Condition::Fine{}});
}

TEST(RecordingSpaceTest, MinutesNeverGoNegative) {
  EXPECT_EQ(RecordingSpace::recordingMinutes(100'000'000), 0);
  EXPECT_EQ(RecordingSpace::recordingMinutes(reserve + 3 * recordingMinute + 1), 3);
  EXPECT_EQ(RecordingSpace::plannedMinutes(reserve + 3 * adviceMinute - 1), 2);
  EXPECT_EQ(RecordingSpace::plannedMinutes(-1), 0);
}
