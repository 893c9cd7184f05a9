#include "Recognition/ChunkSegmentSeeker.hpp"
#include "Recognition/Fixtures.hpp"

#include <gtest/gtest.h>

namespace tolva::Recognition {
namespace {

using WhisperRuntime::SeekPoint;
using WhisperRuntime::TranscriptionSegment;

constexpr std::int64_t T = 50364;  // the first timestamp token
constexpr std::int64_t text = 100, end = 50257;

TranscriptionSegment numbered(std::int64_t id) {
  TranscriptionSegment segment;
  segment.id = id;
  return segment;
}

// The runtime's seeker as a test scripts it: a fixed answer, whatever it is asked.
class ScriptedSeeker final : public WhisperRuntime::SegmentSeeking {
 public:
  explicit ScriptedSeeker(SeekPoint answer) : answer_(std::move(answer)) {}
  SeekPoint findSeekPoint(const WhisperRuntime::DecodingResult&, const WhisperRuntime::DecodingOptions&, std::int64_t,
                          std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                          const WhisperRuntime::WhisperTokenizer&) const override {
    return answer_;
  }
  std::vector<TranscriptionSegment> addWordTimings(std::vector<TranscriptionSegment> segments,
                                                   const WhisperRuntime::DecodingResult&, const WhisperRuntime::WhisperTokenizer&,
                                                   std::int64_t, std::int64_t, const std::string&) const override {
    segments.push_back(numbered(99));
    return segments;
  }

 private:
  SeekPoint answer_;
};

std::vector<TranscriptionSegment> segments(int count) {
  std::vector<TranscriptionSegment> list;
  for (int i = 0; i < count; ++i) list.push_back(numbered(i));
  return list;
}

TEST(ChunkSegmentSeekerTest, CorrectsTheSeekPointForTwoEndings) {
  const auto tokenizer = testing::fixtureTokenizer();
  const struct {
    const char* name;
    std::vector<std::int64_t> tokens;
    SeekPoint library;
    std::int64_t start;
    SeekPoint expected;
  } cases[] = {
      {"unfinished last segment", {T, text, T + 100, T + 125, text, text, end}, {300000, segments(3)}, 0, {40000, segments(2)}},
      {"one segment is left alone", {T, text, T + 100, T + 125, text, text, end}, {300000, segments(1)}, 0, {300000, segments(1)}},
      {"a pair at step 0 moves nothing", {T, T, text, text, text, end}, {300000, segments(2)}, 0, {300000, segments(2)}},
      {"from a later window start", {T, text, T + 100, T + 125, text, text, end}, {500000, segments(3)}, 480000, {520000, segments(2)}},
      {"not at the window's end", {T, text, T + 1400, T + 1500, text, text, end}, {300000, segments(3)}, 0, {300000, segments(3)}},
      {"lone timestamp, seek raised", {T, text, T + 136, end}, {300000, segments(1)}, 0, {480000, segments(1)}},
      {"lone timestamp, seek kept", {T, text, T + 136, end}, {500000, segments(1)}, 0, {500000, segments(1)}},
      {"no segments", {T, text, T + 136, end}, {300000, std::nullopt}, 0, {300000, std::nullopt}},
  };
  for (const auto& c : cases) {
    ChunkSegmentSeeker seeker(std::make_shared<ScriptedSeeker>(c.library));
    WhisperRuntime::DecodingResult result;
    result.tokens = c.tokens;
    const auto answer = seeker.findSeekPoint(result, {}, 0, c.start, 480000, 16000, T, end, tokenizer);
    EXPECT_EQ(answer, c.expected) << c.name;
  }
}

TEST(ChunkSegmentSeekerTest, TheTwoEndingTests) {
  EXPECT_EQ(ChunkSegmentSeeker::lastTimestampStart({T, text, T + 100, T + 125, text, text, end}, T), 125);
  EXPECT_EQ(ChunkSegmentSeeker::lastTimestampStart({T, T + 100, T + 125, text, text}, T), std::nullopt);
  EXPECT_EQ(ChunkSegmentSeeker::lastTimestampStart({text, text, text}, T), std::nullopt);
  EXPECT_EQ(ChunkSegmentSeeker::lastTimestampStart({T, T + 3}, T), std::nullopt);
  EXPECT_TRUE(ChunkSegmentSeeker::endsWithSingleTimestamp({text, T + 5, end}, T));
  EXPECT_FALSE(ChunkSegmentSeeker::endsWithSingleTimestamp({T + 4, T + 5, end}, T));
  EXPECT_FALSE(ChunkSegmentSeeker::endsWithSingleTimestamp({T + 5, end}, T));
}

TEST(ChunkSegmentSeekerTest, WordTimingsAreTheLibrarys) {
  const auto tokenizer = testing::fixtureTokenizer();
  ChunkSegmentSeeker seeker(std::make_shared<ScriptedSeeker>(SeekPoint{}));
  const auto timed = seeker.addWordTimings(segments(1), {}, tokenizer, 0, 480000, "en");
  ASSERT_EQ(timed.size(), 2u);
  EXPECT_EQ(timed[1].id, 99);
}

}  // namespace
}  // namespace tolva::Recognition
