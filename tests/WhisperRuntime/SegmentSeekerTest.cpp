#include "Platform/WhisperRuntime/SegmentSeeker.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>

namespace tolva::WhisperRuntime {
namespace {

constexpr std::int64_t T = 380;    // the fixture's first timestamp token
constexpr std::int64_t end = 272;  // its end token

struct ExpectedSegment {
  float start, end;
  std::vector<std::int64_t> tokens;
};

TEST(SegmentSeekerTest, CutsAtTimestampPairsAndMovesTheSeekPoint) {
  const auto tokenizer = WhisperTokenizer::load(testing::fixtureFolder() / "tokenizer.json", 1881);
  const struct {
    const char* name;
    std::vector<std::int64_t> tokens;
    std::int64_t seek;
    std::vector<ExpectedSegment> segments;
  } cases[] = {
      {"the window ends on a pair: the next starts at its timestamp",
       {T, 263, T + 50, T + 50, 266, T + 75, T + 75, end}, 16000 + 75 * 320,
       {{1.0f, 2.0f, {T, 263, T + 50}}, {2.0f, 2.5f, {T + 50, 266, T + 75}}}},
      {"text after the last pair: the unfinished text is left for the next window",
       {T, 263, T + 50, T + 50, 266, end}, 16000 + 50 * 320, {{1.0f, 2.0f, {T, 263, T + 50}}}},
      {"a lone timestamp at the end closes the last segment and uses the whole window",
       {T, 263, T + 50, T + 50, 266, T + 80, 100, T + 90, end}, 16000 + 480000,
       {{1.0f, 2.0f, {T, 263, T + 50}}, {2.0f, 2.8f, {T + 50, 266, T + 80, 100, T + 90}}}},
      {"no pair: one segment up to the last timestamp", {T, 263, 266, T + 100, end}, 16000 + 480000,
       {{1.0f, 3.0f, {T, 263, 266, T + 100}}}},
      {"no timestamp: one segment over the whole window", {263, 266, end}, 16000 + 480000,
       {{1.0f, 31.0f, {263, 266}}}},
  };
  for (const auto& c : cases) {
    DecodingResult result;
    result.tokens = c.tokens;
    result.tokenLogProbabilities.assign(c.tokens.size(), -0.1f);
    result.averageLogProbability = -0.1f;
    const auto point = SegmentSeeker().findSeekPoint(result, DecodingOptions(), 4, 16000, 480000, 16000, T, end, tokenizer);
    EXPECT_EQ(point.seek, c.seek) << c.name;
    ASSERT_TRUE(point.segments) << c.name;
    ASSERT_EQ(point.segments->size(), c.segments.size()) << c.name;
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
      const auto& segment = (*point.segments)[i];
      EXPECT_EQ(segment.id, 4 + static_cast<std::int64_t>(i)) << c.name;
      EXPECT_FLOAT_EQ(segment.start, c.segments[i].start) << c.name;
      EXPECT_FLOAT_EQ(segment.end, c.segments[i].end) << c.name;
      EXPECT_EQ(segment.tokens, c.segments[i].tokens) << c.name;
      EXPECT_EQ(segment.text, tokenizer.decode(c.segments[i].tokens)) << c.name;
    }
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
