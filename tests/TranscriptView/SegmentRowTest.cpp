#include "TranscriptView/SegmentCorrections.hpp"
#include "TranscriptView/SegmentRowLook.hpp"
#include "TranscriptView/Segments.hpp"

#include <gtest/gtest.h>

namespace tolva::TranscriptView {
namespace {

using Background = SegmentRowLook::Background;
using Entry = SegmentRowLook::MenuEntry;
using ReviewUI::SegmentEdit;
using Testing::segment;
using TolvaCore::SpeakerID;

TEST(SegmentRowLook, BackgroundTakesTheFirstRuleThatApplies) {
  struct Case {
    SegmentRowLook::Flags flags;
    Background expected;
  };
  for (const auto& c : std::vector<Case>{
           {{.isCurrent = true, .isFound = true, .isTheMatch = true, .isEditing = true}, Background::surface},
           {{.isCurrent = true, .isFound = true, .isTheMatch = true}, Background::theMatch},
           {{.isCurrent = true, .isFound = true}, Background::found},
           {{.isCurrent = true}, Background::current},
           {{}, Background::clear}})
    EXPECT_EQ(SegmentRowLook::background(c.flags), c.expected);
}

TEST(SegmentRowLook, HeaderTexts) {
  EXPECT_EQ(SegmentRowLook::speakerName(std::nullopt), "Unknown speaker");
  EXPECT_EQ(SegmentRowLook::speakerName(ReviewUI::ReviewSpeaker{SpeakerID{1}, {ReviewUI::SpeakerLabel::Named{"Ann"}}}),
            "Ann");
  EXPECT_EQ(SegmentRowLook::startText(65.9), "· 01:05");
  EXPECT_EQ(SegmentRowLook::startText(3605), "· 1:00:05");
  auto s = segment("x");
  EXPECT_EQ(SegmentRowLook::trackNote(s), std::nullopt);
  s.track = TolvaCore::RecordingTrackRole::microphone;
  EXPECT_EQ(SegmentRowLook::trackNote(s), "· from your microphone");
}

TEST(SegmentRowLook, MenusFollowReadOnlyConcernsAndJoining) {
  auto plain = segment("a b");
  auto doubtful = segment("a b");
  doubtful.runs = {{"a ", false}, {"b", true}};
  SegmentRowLook::Flags editable{.canJoin = true};
  EXPECT_EQ(SegmentRowLook::rowMenu(plain, editable),
            (std::vector{Entry::playFromHere, Entry::copy, Entry::edit, Entry::changeSpeaker, Entry::join}));
  EXPECT_EQ(SegmentRowLook::rowMenu(doubtful, {}),
            (std::vector{Entry::playFromHere, Entry::copy, Entry::edit, Entry::changeSpeaker, Entry::markChecked}));
  doubtful.isChecked = true;
  EXPECT_EQ(SegmentRowLook::rowMenu(doubtful, {}).back(), Entry::markNotChecked);

  const SegmentRowLook::Flags readOnly{.isReadOnly = true, .canJoin = true};
  EXPECT_EQ(SegmentRowLook::rowMenu(doubtful, readOnly), (std::vector{Entry::playFromHere, Entry::copy}));
  EXPECT_EQ(SegmentRowLook::wordMenu(plain, readOnly, 1), (std::vector{Entry::playFromHere, Entry::copy}));
  EXPECT_EQ(SegmentRowLook::wordMenu(plain, {}, 0).front(), Entry::playFromHere);
  EXPECT_EQ(SegmentRowLook::wordMenu(plain, {}, 1).front(), Entry::split);
}

TEST(SegmentCorrections, SavingSendsOnlyAChangedTrimmedText) {
  const auto s = segment("Hello there");
  EXPECT_EQ(SegmentCorrections::saving(s, "\n\n"), std::nullopt);
  EXPECT_EQ(SegmentCorrections::saving(s, " Hello there\n"), std::nullopt);
  const auto saved = SegmentCorrections::saving(s, "  Hello, there.\n");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->edit, (SegmentEdit{SegmentEdit::SetText{s.id, "Hello, there."}}));
  EXPECT_EQ(saved->inverse, (SegmentEdit{SegmentEdit::SetText{s.id, "Hello there"}}));
}

TEST(SegmentCorrections, SpeakerAndChecked) {
  const auto s = segment("x", 0, 1, SpeakerID{0});
  EXPECT_EQ(SegmentCorrections::settingSpeaker(s, SpeakerID{0}), std::nullopt);
  const auto moved = SegmentCorrections::settingSpeaker(s, SpeakerID{2});
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->inverse, (SegmentEdit{SegmentEdit::SetSpeaker{s.id, SpeakerID{0}}}));
  EXPECT_EQ(SegmentCorrections::settingSpeaker(segment("y"), std::nullopt), std::nullopt);

  auto checked = segment("z");
  checked.isChecked = true;
  const auto again = SegmentCorrections::settingChecked(checked, true);
  EXPECT_EQ(again.edit, (SegmentEdit{SegmentEdit::SetChecked{checked.id, true}}));
  EXPECT_EQ(again.inverse, (SegmentEdit{SegmentEdit::SetChecked{checked.id, false}}));
}

}  // namespace
}  // namespace tolva::TranscriptView
