#include "RecordingControl/ChapterRow.hpp"
#include "RecordingControl/RecordingControls.hpp"
#include "RecordingControl/RecordingHold.hpp"
#include "RecordingControl/RecordingNote.hpp"
#include "RecordingControl/RecordingSnapshot.hpp"

#include <gtest/gtest.h>

namespace tolva::RecordingControl {
namespace {

using TolvaCore::Marker;
using Row = ChapterRow;
using State = RecordingSnapshot::State;

Marker chapter(TolvaCore::Ticks tick, std::optional<std::string> title) {
  return {TolvaCore::Uuid::random(), Marker::Kind::chapter, tick, std::move(title)};
}
Marker other(Marker::Kind kind) { return {TolvaCore::Uuid::random(), kind, 1000, std::nullopt}; }

TEST(ChapterRowTest, RowsFollowTheChapterMarkersInTickOrder) {
  struct Case {
    const char* name;
    std::vector<Marker> markers;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases{
      {"no markers", {}, {{1, std::nullopt, 0, true}}},
      {"other kinds only",
       {other(Marker::Kind::moment), other(Marker::Kind::audienceQuestion)},
       {{1, std::nullopt, 0, true}}},
      {"titled at zero", {chapter(0, "Intro")}, {{1, "Intro", 0, true}}},
      {"later chapter", {chapter(96'000, "Part")}, {{1, std::nullopt, 0, false}, {2, "Part", 2, true}}},
      {"added out of order",
       {chapter(480'000, "B"), chapter(240'000, "A")},
       {{1, std::nullopt, 0, false}, {2, "A", 5, false}, {3, "B", 10, true}}},
      {"equal ticks keep their order",
       {chapter(48'000, "first"), chapter(48'000, "second")},
       {{1, std::nullopt, 0, false}, {2, "first", 1, false}, {3, "second", 1, true}}},
      {"negative tick starts at zero", {chapter(-5, "Early")}, {{1, "Early", 0, true}}},
      {"blank titles", {chapter(0, "   "), chapter(48'000, "\t"), chapter(96'000, "\u00a0")},
       {{1, std::nullopt, 0, false}, {2, std::nullopt, 1, false}, {3, std::nullopt, 2, true}}},
      {"line break and padded word are kept", {chapter(0, "\n"), chapter(48'000, " word ")},
       {{1, "\n", 0, false}, {2, " word ", 1, true}}},
  };
  for (const auto& each : cases) EXPECT_EQ(Row::rows(each.markers), each.rows) << each.name;
}

TEST(RecordingHoldTest, QuestionsAndEqualityCoverThePayload) {
  EXPECT_FALSE(RecordingHold::none().isHeld());
  for (const auto& held : {RecordingHold::pausedByUser(), RecordingHold::interrupted(true, false)})
    EXPECT_TRUE(held.isHeld() && !held.isStopped());
  for (auto reason : {RecordingStopReason::storage, RecordingStopReason::microphone, RecordingStopReason::noSound})
    EXPECT_TRUE(RecordingHold::stopped(reason).isStopped());
  EXPECT_NE(RecordingHold::interrupted(true, true), RecordingHold::interrupted(true, false));
  EXPECT_NE(RecordingHold::stopped(RecordingStopReason::storage), RecordingHold::stopped(RecordingStopReason::noSound));
  EXPECT_NE((RecordingPause{1, 2, true}), (RecordingPause{1, 2, false}));
  EXPECT_EQ((RecordingPause{0.0, 1, false}), (RecordingPause{-0.0, 1, false}));
}

TEST(RecordingControlsTest, EachModeOffersItsMarkersAndPlacement) {
  using Modes::PlacementAdvice;
  using TolvaCore::RecordingMode;
  const std::vector<std::pair<RecordingMode, RecordingControls>> table{
      {RecordingMode::session, {{Marker::Kind::moment}, false, PlacementAdvice::nearQuieterSpeaker}},
      {RecordingMode::meeting, {{Marker::Kind::moment}, false, PlacementAdvice::centreOfTable}},
      {RecordingMode::lecture,
       {{Marker::Kind::chapter, Marker::Kind::audienceQuestion}, true, PlacementAdvice::nearLecturer}},
      {RecordingMode::conversation, {{Marker::Kind::moment}, false, PlacementAdvice::centreOfTable}},
  };
  for (const auto& [mode, controls] : table) EXPECT_EQ(RecordingControls::of(Modes::ModePolicy::of(mode)), controls);
  auto policy = Modes::ModePolicy::of(RecordingMode::lecture);
  policy.markerKinds.clear();
  EXPECT_EQ(RecordingControls::of(policy), (RecordingControls{{}, false, PlacementAdvice::nearLecturer}));
}

TEST(RecordingSnapshotTest, TheStateComesFromTheHoldUnlessFinished) {
  using Reason = RecordingStopReason;
  const std::vector<std::tuple<bool, RecordingHold, State>> table{
      {false, RecordingHold::none(), State::recording},
      {false, RecordingHold::pausedByUser(), State::paused},
      {false, RecordingHold::interrupted(true, true), State::interruptedByCall},
      {false, RecordingHold::interrupted(false, true), State::interruptedByApp},
      {false, RecordingHold::interrupted(true, false), State::waitingForUser},
      {false, RecordingHold::interrupted(false, false), State::waitingForUser},
      {false, RecordingHold::stopped(Reason::noSound), State::stopped},
      {true, RecordingHold::stopped(Reason::storage), State::saving},
      {true, RecordingHold::none(), State::saving},
  };
  for (const auto& [finished, hold, state] : table) EXPECT_EQ(RecordingSnapshot::stateOf(finished, hold), state);

  using Condition = DeviceCapacity::RecordingSpace::Condition;
  EXPECT_FALSE(RecordingSnapshot::isLow({Condition::Fine{}}));
  EXPECT_TRUE(RecordingSnapshot::isLow({Condition::RunningLow{0}}));
  EXPECT_TRUE(RecordingSnapshot::isLow({Condition::Full{}}));
  EXPECT_NE((RecordingSnapshot{State::recording, 1, 0, false}), (RecordingSnapshot{State::recording, 2, 0, false}));
}

TEST(RecordingSnapshotTest, StateTextsReadBackAndNothingElseDoes) {
  for (auto state : {State::recording, State::paused, State::interruptedByCall, State::interruptedByApp,
                     State::waitingForUser, State::stopped, State::saving})
    EXPECT_EQ(recordingSnapshotState(rawValue(state)), state);
  EXPECT_EQ(rawValue(State::interruptedByCall), "interruptedByCall");
  EXPECT_EQ(recordingSnapshotState("Recording"), std::nullopt);
  EXPECT_EQ(recordingSnapshotState(""), std::nullopt);
}

TEST(RecordingNoteTest, EveryNoteHasItsOwnID) {
  const auto session = TolvaCore::Uuid::random();
  const auto first = RecordingNote::make({RecordingNote::Kind::RecordedFromOutside{}}, session, TolvaCore::Date{10});
  const auto second = RecordingNote::make({RecordingNote::Kind::RecordedFromOutside{}}, session, TolvaCore::Date{10});
  EXPECT_NE(first.id, second.id);
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace tolva::RecordingControl
