#include "ReviewFixtures.hpp"
#include "ReviewUI/SegmentEditing.hpp"

#include <gtest/gtest.h>

using namespace reviewfixtures;
namespace B = tolva::ReviewUI::ReviewTranscriptBuilder;

namespace {
std::vector<std::string> texts(const ReviewTranscript& transcript) {
  std::vector<std::string> out;
  for (const auto& s : transcript.segments()) out.push_back(s.text);
  return out;
}
}  // namespace

TEST(SegmentEditingTest, WordIndexFindsTheGapHoldingTheOffset) {
  const std::vector<RecognizedWord> words = {w(" one", 0, 1), w(" two", 1, 2), w(" three", 2, 3)};
  // Text "one two three": offset 3 is just after "one", 4 just after the space.
  struct Case { std::int64_t offset; std::optional<std::size_t> index; };
  const Case cases[] = {{3, 1}, {4, 1}, {5, std::nullopt}, {7, 2}, {8, 2}, {0, std::nullopt}, {13, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(B::wordIndex(words, c.offset), c.index) << c.offset;
}

TEST(SegmentEditingTest, TextEditsKeepWordsOnlyWhenNothingChanged) {
  auto s = seg({w(" Hello", 0, 1, 0.3f), w(" there", 1, 2)}, 0);
  const auto machine = machineOf({{s}});
  const auto same = buildWith(machine, editsOf({edit(SegmentEdit::SetText{s.id, "  Hello there \n"})}));
  EXPECT_EQ(same.segments()[0].runs.size(), 2u);  // the uncertain word is still marked
  const auto changed = buildWith(machine, editsOf({edit(SegmentEdit::SetText{s.id, "Hi there"})}));
  ASSERT_EQ(changed.segments()[0].runs.size(), 1u);
  EXPECT_FALSE(changed.segments()[0].runs[0].isUncertain);
  EXPECT_EQ(changed.segments()[0].spokenWords.size(), 2u);
  EXPECT_EQ(changed.segments()[0].machineText, "Hello there");
  const auto blank = buildWith(machine, editsOf({edit(SegmentEdit::SetText{s.id, " \n "})}));
  EXPECT_EQ(blank.segments()[0].text, "");
  EXPECT_TRUE(blank.segments()[0].runs.empty());
}

TEST(SegmentEditingTest, SplitsFollowWordsOrProportions) {
  auto withWords = seg({w(" one", 0, 1), w(" two", 1, 2), w(" three", 2, 3)}, 0);
  auto plain = spanSeg(0, 1, 1);
  const auto newID = tolva::TolvaCore::Uuid::random(), otherID = tolva::TolvaCore::Uuid::random();
  const auto machine = machineOf({{withWords}, {plain}});
  const auto split = buildWith(machine, editsOf({edit(SegmentEdit::Split{withWords.id, 4, newID}),
                                          edit(SegmentEdit::SetText{plain.id, "0123456789"}),
                                          edit(SegmentEdit::Split{plain.id, 3, otherID}),
                                          edit(SegmentEdit::Split{withWords.id, 1, newID})}));
  const auto segments = split.segments();
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_EQ(segments[0].text, "one");
  EXPECT_EQ(segments[1].id, newID);
  EXPECT_EQ(segments[1].text, "two three");
  EXPECT_DOUBLE_EQ(segments[0].endSeconds, 1);
  EXPECT_DOUBLE_EQ(segments[1].startSeconds, 1);
  EXPECT_EQ(segments[2].text, "012");
  EXPECT_DOUBLE_EQ(segments[2].endSeconds, 14400.0 / 48000);
  EXPECT_DOUBLE_EQ(segments[3].startSeconds, 14400.0 / 48000);
  EXPECT_EQ(segments[3].text, "3456789");

  // Refused splits change nothing.
  for (std::int64_t offset : {0, 13, 5}) {
    const auto inside = buildWith(machine, editsOf({edit(SegmentEdit::Split{withWords.id, offset, newID})}));
    if (offset == 5) {
      // Inside a word: both halves lose their words and split in proportion.
      ASSERT_EQ(inside.segments().size(), 3u);
      EXPECT_EQ(inside.segments()[0].text, "one t");
      EXPECT_EQ(inside.segments()[0].runs.size(), 1u);
    } else {
      EXPECT_EQ(inside.segments().size(), 2u) << offset;
    }
  }
}

TEST(SegmentEditingTest, MergesJoinWithASpaceAndSkipTheFirstSegment) {
  auto a = seg({w(" well", 0, 1)}, 0), b = seg({w("done", 3, 4)}, 1);
  a.flags = {tolva::TolvaCore::SegmentFlag::lowConfidence};
  const SkippedSilence pause{t(1.5), t(2.5)};
  const auto machine = machineOf({{a}, {pause}, {b}});
  const auto merged = buildWith(machine, editsOf({edit(SegmentEdit::SetChecked{a.id, true}), edit(SegmentEdit::MergeWithPrevious{b.id}),
                                           edit(SegmentEdit::SetText{b.id, "gone"}), edit(SegmentEdit::MergeWithPrevious{a.id})}));
  ASSERT_EQ(merged.items.size(), 2u);
  const auto& segment = std::get<ReviewSegment>(merged.items[0].value);
  EXPECT_EQ(segment.text, "well done");
  EXPECT_EQ(segment.machineText, "well done");
  EXPECT_DOUBLE_EQ(segment.endSeconds, 4);
  EXPECT_FALSE(segment.isChecked);  // only one of the two was checked
  EXPECT_EQ(segment.flags.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<ReviewPause>(merged.items[1].value));

  // Without words the texts join with a space; an empty side leaves the other.
  const auto plain = buildWith(machine, editsOf({edit(SegmentEdit::SetText{a.id, "first"}), edit(SegmentEdit::SetText{b.id, " "}),
                                          edit(SegmentEdit::MergeWithPrevious{b.id})}));
  EXPECT_EQ(texts(plain), (std::vector<std::string>{"first"}));
}
