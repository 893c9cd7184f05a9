#include "SessionReview/EditMapping.hpp"

#include "SessionReview/TranscriptFixture.hpp"

#include <gtest/gtest.h>

namespace tolva::SessionReview {
namespace {

using namespace Testing;
using Records::EditAction;
using ReviewUI::SegmentEdit;

// Segments a ("Hello world", speaker 0), a pause, b ("How are you", speaker
// 1) and c (ten words "w0 ... w9", speaker 0, its text replaced by 40 x's).
struct Mapping : ::testing::Test {
  Uuid a = Uuid::random(), b = Uuid::random(), c = Uuid::random(), single = Uuid::random();
  Uuid fresh = Uuid::random();
  TolvaCore::MachineTranscript machine = machineOf({
      segment(a, 0, words({" Hello", " world"}, 0)),
      pause(9600, 48'000),
      segment(b, 1, words({" How", " are", " you"}, 48'000)),
      segment(c, 0, words({" w0", " w1", " w2", " w3", " w4", " w5", " w6", " w7", " w8", " w9"}, 96'000)),
      segment(single, 1, words({" Alone"}, 200'000)),
  });
  std::vector<Records::TranscriptEdit> log{logged(1, {EditAction::SetText{c, std::string(40, 'x')}})};

  std::optional<EditAction> map(SegmentEdit::Split split) {
    const auto now = shown(machine, log);
    return EditMapping::action({split}, now.transcript, now.stored);
  }
  std::optional<EditAction> map(SegmentEdit edit) {
    const auto now = shown(machine, log);
    return EditMapping::action(edit, now.transcript, now.stored);
  }
};

TEST_F(Mapping, SplitsAtTheWordThatFollowsTheFirstPartOrElseInProportion) {
  struct Case {
    Uuid segment;
    std::int64_t offset;
    std::int64_t index;
    std::optional<std::string> first;
    std::optional<std::string> second;
  };
  const std::vector<Case> cases = {
      {a, 5, 1, std::nullopt, std::nullopt},  // "Hello| world"
      {a, 6, 1, std::nullopt, std::nullopt},  // "Hello |world"
      {b, 3, 1, std::nullopt, std::nullopt},
      {b, 7, 2, std::nullopt, std::nullopt},
      {b, 2, 1, "Ho", "w are you"},  // mid-word: no word lines up, 2/11 of 3 words rounds to 1
      {c, 5, 1, std::string(5, 'x'), std::string(35, 'x')},    // 1.25
      {c, 18, 5, std::string(18, 'x'), std::string(22, 'x')},  // 4.5, half away from zero
      {c, 39, 9, std::string(39, 'x'), std::string(1, 'x')},   // 9.75 held at words - 1
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.offset);
    EXPECT_EQ(map(SegmentEdit::Split{test.segment, test.offset, fresh}),
              (EditAction{EditAction::Split{test.segment, test.index, fresh, test.first, test.second}}));
  }
}

TEST_F(Mapping, AnswersNoActionForRequestsThatCannotBePlaced) {
  const std::vector<SegmentEdit> cases = {
      {SegmentEdit::Split{a, 0, fresh}},
      {SegmentEdit::Split{a, 11, fresh}},
      {SegmentEdit::Split{a, -1, fresh}},
      {SegmentEdit::Split{single, 2, fresh}},       // one word
      {SegmentEdit::Split{Uuid::random(), 2, fresh}},  // gone
      {SegmentEdit::MergeWithPrevious{a}},           // the first segment
      {SegmentEdit::MergeWithPrevious{Uuid::random()}},
  };
  for (const auto& edit : cases) EXPECT_EQ(map(edit), std::nullopt);

  // Only spaces on one side of the offset.
  log.push_back(logged(2, {EditAction::SetText{a, "Hello   "}}));
  EXPECT_EQ(map(SegmentEdit::Split{a, 6, fresh}), std::nullopt);
}

TEST_F(Mapping, PassesTheSimpleCasesOnAndMergesAcrossPauses) {
  const struct {
    SegmentEdit edit;
    EditAction action;
  } cases[] = {
      {{SegmentEdit::SetText{b, "  Who are you?\n"}}, {EditAction::SetText{b, "Who are you?"}}},
      {{SegmentEdit::SetText{b, " \n "}}, {EditAction::SetText{b, ""}}},
      {{SegmentEdit::SetSpeaker{b, std::nullopt}}, {EditAction::SetSpeaker{b, std::nullopt}}},
      {{SegmentEdit::SetSpeaker{b, SpeakerID{4}}}, {EditAction::SetSpeaker{b, SpeakerID{4}}}},
      {{SegmentEdit::SetChecked{b, true}}, {EditAction::SetVerified{b, true}}},
      {{SegmentEdit::MergeWithPrevious{b}}, {EditAction::Merge{a, b}}},  // across the pause
      {{SegmentEdit::MergeWithPrevious{c}}, {EditAction::Merge{b, c}}},
  };
  for (const auto& test : cases) EXPECT_EQ(map(test.edit), test.action);
}

TEST_F(Mapping, ReadsTheLogBackAsTheEditsThatAreInEffect) {
  const auto reverted = logged(2, {EditAction::SetText{a, "Goodbye"}});
  const auto revert = logged(3, {EditAction::Revert{reverted.id}});
  const auto withTexts = logged(4, {EditAction::Split{c, 3, fresh, "first part", "second"}});
  const auto withoutTexts = logged(5, {EditAction::Split{b, 2, Uuid::random(), std::nullopt, std::nullopt}});
  const auto merge = logged(6, {EditAction::Merge{a, b}});
  const auto checked = logged(7, {EditAction::SetVerified{a, true}});
  const auto speaker = logged(8, {EditAction::SetSpeaker{a, SpeakerID{1}}});
  // Handed over out of order: the log is read by sequence.
  const std::vector history = {speaker, checked, merge, withoutTexts, withTexts, revert, reverted, log.front()};

  const auto noTexts = std::get<EditAction::Split>(withoutTexts.action.value);
  EXPECT_EQ(EditMapping::segmentEdits(history, machine),
            (std::vector<SegmentEdit>{
                {SegmentEdit::SetText{c, std::string(40, 'x')}},
                {SegmentEdit::Split{c, 10, fresh}},  // the first text's length, not the shown text's
                {SegmentEdit::Split{b, 7, noTexts.newSegmentID}},  // "How are| you"
                {SegmentEdit::MergeWithPrevious{b}},
                {SegmentEdit::SetChecked{a, true}},
                {SegmentEdit::SetSpeaker{a, SpeakerID{1}}},
            }));
}

TEST_F(Mapping, PlacesAStoredSplitOnlyWhereACharacterFollowsTheWordBoundary) {
  const auto split = [&](std::int64_t sequence) {
    return logged(sequence, {EditAction::Split{a, 1, fresh, std::nullopt, std::nullopt}});
  };
  struct Case {
    std::string earlierText;
    std::optional<std::int64_t> offset;
  };
  for (const auto& test : {Case{"Hello", std::nullopt}, Case{"Hello there", 5}, Case{"He llo there", 6}}) {
    SCOPED_TRACE(test.earlierText);
    const std::vector history = {logged(1, {EditAction::SetText{a, test.earlierText}}), split(2)};
    const auto edits = EditMapping::segmentEdits(history, machine);
    const auto offset = std::find_if(edits.begin(), edits.end(), [](const auto& e) {
      return std::holds_alternative<SegmentEdit::Split>(e.value);
    });
    EXPECT_EQ(offset == edits.end() ? std::nullopt : std::optional(std::get<SegmentEdit::Split>(offset->value).offset),
              test.offset);
  }
}

TEST_F(Mapping, FindsTheJoinsInEffect) {
  const SpeakerID s0{0}, s1{1}, s2{2};
  const auto intoOne = logged(1, {EditAction::JoinSpeaker{s0, s1}});
  const auto intoTwo = logged(2, {EditAction::JoinSpeaker{s0, s2}});
  const auto chained = logged(3, {EditAction::JoinSpeaker{s1, s2}});
  EXPECT_EQ(EditMapping::mergedSpeakers({chained, intoTwo, intoOne}, machine),
            (std::map<SpeakerID, SpeakerID>{{s0, s2}, {s1, s2}}));
  EXPECT_EQ(EditMapping::joinInEffect(s0, {intoOne, intoTwo}, machine), intoTwo.id);

  const auto undo = logged(4, {EditAction::Revert{intoTwo.id}});
  const auto undoFirst = logged(5, {EditAction::Revert{intoOne.id}});
  EXPECT_EQ(EditMapping::joinInEffect(s0, {intoOne, intoTwo, undo}, machine), intoOne.id);
  EXPECT_EQ(EditMapping::joinInEffect(s0, {intoOne, intoTwo, undo, undoFirst}, machine), std::nullopt);
  EXPECT_TRUE(EditMapping::mergedSpeakers({intoOne, intoTwo, undo, undoFirst}, machine).empty());
  EXPECT_EQ(EditMapping::joinInEffect(s1, {intoOne}, machine), std::nullopt);  // only the joined speaker counts
}

TEST(WordIndex, CountsOnlyVisibleCharacters) {
  const auto spoken = words({" Hello", " big", " world"});
  const struct {
    std::string text;
    std::optional<std::int64_t> index;
  } cases[] = {
      {"Hello", 1}, {" Hel lo\n", 1}, {"Hellobig", 2}, {"Hell", std::nullopt},
      {"", std::nullopt},  // no word before it
      {"Hello big world", std::nullopt},  // no word after it
  };
  for (const auto& test : cases) EXPECT_EQ(EditMapping::wordIndex(spoken, test.text), test.index) << test.text;
}

TEST(SpeakerInfos, TakesNamesAsTheyAreAndParticipantForAMissingRole) {
  Records::Session session;
  session.speakers = {{SpeakerID{0}, {"Ann", TolvaCore::SpeakerRole::owner}},
                      {SpeakerID{1}, {std::nullopt, std::nullopt}},
                      {SpeakerID{2}, {"Bo", std::nullopt}}};
  using TolvaCore::SpeakerRole;
  EXPECT_EQ(EditMapping::speakerInfos(session),
            (std::map<SpeakerID, ReviewUI::SpeakerInfo>{{SpeakerID{0}, {"Ann", SpeakerRole::owner}},
                                                        {SpeakerID{1}, {std::nullopt, SpeakerRole::participant}},
                                                        {SpeakerID{2}, {"Bo", SpeakerRole::participant}}}));
}

}  // namespace
}  // namespace tolva::SessionReview
