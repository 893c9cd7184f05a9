#include "TolvaCore/SampleRange.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace tolva::TolvaCore;

TEST(SampleRangeTest, RangeFromEqualSecondsIsEmpty) {
  const auto range = SampleRange::fromSeconds(1.0, 1.0);
  EXPECT_EQ(range, SampleRange(48000, 48000));
  EXPECT_TRUE(range.isEmpty());
  EXPECT_EQ(range.length(), 0);
  EXPECT_FALSE(range.contains(48000));
  EXPECT_EQ(SampleRange(0, 24000).durationSeconds(), 0.5);
  EXPECT_EQ(SampleRange(24000, 96000).startSeconds(), 0.5);
  EXPECT_EQ(SampleRange(24000, 96000).endSeconds(), 2.0);
}

TEST(SampleRangeTest, BuildingAnInvertedRangeIsRefused) {
  EXPECT_THROW(SampleRange(10, 5), std::logic_error);
  EXPECT_THROW(SampleRange::fromSeconds(2.0, 1.0), std::logic_error);
  EXPECT_THROW(SampleRange(0, 10).expanded(5, SampleRange(100, 200)), std::logic_error);
}

TEST(SampleRangeTest, HalfOpenContainment) {
  const SampleRange range(10, 20);
  EXPECT_TRUE(range.contains(10));
  EXPECT_TRUE(range.contains(19));
  EXPECT_FALSE(range.contains(20));
  EXPECT_FALSE(range.contains(9));
}

TEST(SampleRangeTest, PairRelations) {
  struct Case {
    SampleRange a, b;
    bool overlaps;
    Ticks overlapTicks;
    std::optional<SampleRange> intersection;
    Ticks distance;
  };
  const Case cases[] = {
      {{0, 10}, {10, 20}, false, 0, std::nullopt, 0},
      {{0, 10}, {15, 20}, false, 0, std::nullopt, 5},
      {{15, 20}, {0, 10}, false, 0, std::nullopt, 5},
      {{0, 10}, {5, 20}, true, 5, SampleRange(5, 10), 0},
      {{0, 100}, {20, 30}, true, 10, SampleRange(20, 30), 0},
      {{0, 10}, {10, 10}, false, 0, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.overlaps(c.b), c.overlaps);
    EXPECT_EQ(c.a.overlapTicks(c.b), c.overlapTicks);
    EXPECT_EQ(c.a.intersection(c.b), c.intersection);
    EXPECT_EQ(c.a.distance(c.b), c.distance);
  }
}

TEST(SampleRangeTest, MidpointHalvesTowardZero) {
  EXPECT_EQ(SampleRange(0, 5).midpoint(), 2);
  EXPECT_EQ(SampleRange(-5, 0).midpoint(), -3);
  EXPECT_EQ(SampleRange(10, 10).midpoint(), 10);
}

TEST(SampleRangeTest, ExpandedIsCutToTheBounds) {
  EXPECT_EQ(SampleRange(50, 900).expanded(100, SampleRange(0, 1000)), SampleRange(0, 1000));
  EXPECT_EQ(SampleRange(300, 400).expanded(100, SampleRange(0, 1000)), SampleRange(200, 500));
}

TEST(SampleRangeTest, ArithmeticBeyond64BitsIsRefused) {
  constexpr Ticks big = std::numeric_limits<Ticks>::max();
  const SampleRange huge(-big, big);
  EXPECT_THROW(huge.length(), std::logic_error);
  EXPECT_THROW(huge.durationSeconds(), std::logic_error);
  EXPECT_THROW(SampleRange(0, big).expanded(1, SampleRange(0, big)), std::logic_error);
}

TEST(SampleRangeTest, JsonForm) {
  const SampleRange range(100, 200);
  EXPECT_EQ(dumpCompact(encode(range)), R"({"end":200,"start":100})");
  EXPECT_EQ(decode<SampleRange>(encode(range)), range);
  const auto inverted = decode<SampleRange>(parseJson(R"({"start":30,"end":10,"other":1})"));
  EXPECT_EQ(inverted.start, 30);
  EXPECT_EQ(inverted.end, 10);
  EXPECT_TRUE(inverted.isEmpty());
  EXPECT_EQ(inverted.length(), -20);
}

TEST(SampleRangeTest, JsonNeedsBothIntegerBounds) {
  for (const char* bad : {R"({"start":1})", R"({"end":1})", R"({"start":1,"end":null})",
                          R"({"start":1.5,"end":2})", R"({"start":"1","end":2})", "[1,2]"})
    EXPECT_THROW(decode<SampleRange>(parseJson(bad)), DecodingError) << bad;
}
