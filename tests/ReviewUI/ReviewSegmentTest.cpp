#include "ReviewFixtures.hpp"

#include <gtest/gtest.h>

using namespace reviewfixtures;

namespace {
ReviewSegment segmentOf(std::string text, std::vector<SpokenWord> words) {
  ReviewSegment s;
  s.id = tolva::TolvaCore::Uuid::random();
  s.text = text;
  s.runs = {{std::move(text), false}};
  s.spokenWords = std::move(words);
  return s;
}
}  // namespace

TEST(ReviewSegmentTest, EstimatedWordsSpreadByCharacters) {
  struct Case { std::string text; double start, end; std::vector<SpokenWord> words; };
  const Case cases[] = {
      {"", 10, 20, {}},
      {"ab cd", 10, 20, {{10, 2}, {14, 3}}},
      {"  ab  cd  ", 0, 10, {{0, 4}, {4, 6}}},
      {"   ", 5, 9, {{5, 3}}},
      {"ab cd", 20, 10, {{20, 2}, {20, 3}}},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenWord::estimated(c.text, c.start, c.end), c.words) << "'" << c.text << "'";
}

TEST(ReviewSegmentTest, WordAtATimeIsTheLastStartingAtOrBeforeIt) {
  const auto s = segmentOf("a b c d", {{1, 1}, {2, 2}, {2, 2}, {3, 2}});
  struct Case { double time; std::optional<std::size_t> index; };
  const Case cases[] = {{0.5, std::nullopt}, {1, 0}, {2, 2}, {2.5, 2}, {100, 3}, {NAN, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(s.wordIndex(c.time), c.index) << c.time;
  EXPECT_EQ(segmentOf("", {}).wordIndex(1.0), std::nullopt);
}

TEST(ReviewSegmentTest, CharacterRangesTrimWhitespaceAndStopAtTheEnd) {
  const auto s = segmentOf("ab cd  ", {{0, 2}, {1, 3}, {2, 2}, {3, 4}});
  EXPECT_EQ(s.characterRange(0), (std::pair<std::int64_t, std::int64_t>{0, 2}));
  EXPECT_EQ(s.characterRange(1), (std::pair<std::int64_t, std::int64_t>{3, 5}));  // a space and two letters
  EXPECT_EQ(s.characterRange(2), std::nullopt);                                   // only whitespace
  EXPECT_EQ(s.characterRange(3), std::nullopt);                                   // beyond the text
  EXPECT_EQ(s.characterRange(4), std::nullopt);
  EXPECT_EQ(s.characterRange(-1), std::nullopt);
  const auto longWord = segmentOf("abc", {{0, 10}});
  EXPECT_EQ(longWord.characterRange(0), (std::pair<std::int64_t, std::int64_t>{0, 3}));
}

TEST(ReviewSegmentTest, TextOffsetsCountUtf16AndMapPastTheEndToTheLastWord) {
  // "😀" is two UTF-16 units but one character.
  const auto s = segmentOf("\xF0\x9F\x98\x80 ab cd", {{0, 0}, {0, 1}, {1, 3}, {2, 3}});
  EXPECT_EQ(s.wordIndexAtTextOffset(0), 1u);   // the first word of some length
  EXPECT_EQ(s.wordIndexAtTextOffset(1), 2u);   // inside the surrogate pair: the cut counts one character
  EXPECT_EQ(s.wordIndexAtTextOffset(2), 2u);
  EXPECT_EQ(s.wordIndexAtTextOffset(5), 3u);
  EXPECT_EQ(s.wordIndexAtTextOffset(100), 3u);
  EXPECT_EQ(s.wordIndexAtTextOffset(-1), std::nullopt);
  EXPECT_EQ(segmentOf("x", {}).wordIndexAtTextOffset(0), std::nullopt);
}

TEST(ReviewSegmentTest, ConcernsAndCorrections) {
  auto s = segmentOf("text", {});
  s.machineText = "text";
  EXPECT_FALSE(s.hasConcerns());
  EXPECT_FALSE(s.needsChecking());
  s.flags.insert(tolva::TolvaCore::SegmentFlag::lowConfidence);
  EXPECT_TRUE(s.needsChecking());
  s.isChecked = true;
  EXPECT_FALSE(s.needsChecking());
  EXPECT_FALSE(s.isCorrected());
  s.text = "other";
  EXPECT_TRUE(s.isCorrected());
  s.text = "e\xCC\x81";          // e + combining acute
  s.machineText = "\xC3\xA9";    // é precomposed
  EXPECT_FALSE(s.isCorrected());
  s.speaker = SpeakerID{0};
  EXPECT_TRUE(s.isCorrected());
  s.track = tolva::TolvaCore::RecordingTrackRole::microphone;
  EXPECT_TRUE(s.isFromMicrophone());
}
