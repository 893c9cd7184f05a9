#include "RecordingScreens/MenuBarState.hpp"

#include <gtest/gtest.h>

namespace tolva::RecordingScreens {
namespace {

using Kind = MenuBarState::Item::Kind;
using Item = MenuBarState::Item;
using Phase = DesktopRecording::MacRecordingState::Phase;
using Source = MacRecordingSource;

std::vector<Item> items(std::initializer_list<Kind> kinds) {
  std::vector<Item> list;
  for (const auto kind : kinds) list.push_back(Item::of(kind));
  return list;
}

TEST(MenuBarState, EntriesHeadlineAndTimerFollowThePhase) {
  const TranscribingProgress progress{1, 2, 3};
  std::vector<Item> idle{Item::record(Source::call), Item::record(Source::microphoneOnly),
                         Item::record(Source::macSoundOnly), Item::of(Kind::divider), Item::of(Kind::soundFrom),
                         Item::of(Kind::divider)};
  auto idleWithProgress = idle;
  idleWithProgress.push_back(Item::transcribing(progress));
  for (auto* list : {&idle, &idleWithProgress}) {
    list->push_back(Item::of(Kind::openTolva));
    list->push_back(Item::of(Kind::settings));
  }
  struct Case {
    const char* name;
    Phase phase;
    bool paused;
    std::optional<TranscribingProgress> progress;
    MenuBarState expected;
  };
  const Case cases[] = {
      {"set-up", Phase::setup, false, std::nullopt, {MenuBarState::NotRecording{}, idle, std::nullopt}},
      {"set-up while transcribing", Phase::setup, true, progress,
       {MenuBarState::NotRecording{}, idleWithProgress, std::nullopt}},
      {"asking for permissions", Phase::permissions, false, std::nullopt,
       {MenuBarState::NotRecording{}, idle, std::nullopt}},
      {"starting", Phase::starting, false, std::nullopt, {MenuBarState::NotRecording{}, idle, std::nullopt}},
      {"recording, progress ignored", Phase::recording, false, progress,
       {MenuBarState::Recording{Source::microphoneOnly, 75.4},
        items({Kind::finish, Kind::pause, Kind::markMoment, Kind::divider, Kind::showRecordingWindow}), 75.4}},
      {"paused", Phase::recording, true, std::nullopt,
       {MenuBarState::Paused{75.4}, items({Kind::finish, Kind::resume, Kind::divider, Kind::showRecordingWindow}),
        75.4}},
      {"saving", Phase::finishing, false, progress,
       {MenuBarState::Saving{}, items({Kind::showRecordingWindow}), 75.4}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MenuBarState::of(c.phase, Source::microphoneOnly, c.paused, 75.4, c.progress), c.expected) << c.name;
  // The timer alone tells two states apart.
  EXPECT_NE(MenuBarState::of(Phase::recording, Source::call, false, 1, {}),
            MenuBarState::of(Phase::recording, Source::call, false, 2, {}));
}

TEST(MenuBarState, TheRunningRecordingNamesTheSourceNotTheChoiceMadeSince) {
  DesktopRecording::MacRecordingState state;
  state.phase = Phase::recording;
  state.running = DesktopRecording::MacRecordingRequest{};
  state.running->source = Source::call;
  state.source = Source::microphoneOnly;
  state.elapsedSeconds = 12;
  EXPECT_EQ(MenuBarState::of(state, std::nullopt).headline, MenuBarState::Headline(MenuBarState::Recording{Source::call, 12}));
}

TEST(MenuBarState, ShortcutsShowOnTheEntriesTheirActionsStartOrFinish) {
  using DesktopRecording::ShortcutAction;
  const DesktopRecording::KeyCombo call{15, 12}, microphone{46, 12}, mark{3, 9};
  DesktopRecording::ShortcutSet set;
  set.combos = {{ShortcutAction::startOrFinishCall, call},
                {ShortcutAction::recordMicrophone, microphone},
                {ShortcutAction::markMoment, mark}};
  EXPECT_EQ(MenuBarState::shortcut(Item::record(Source::call), set), call);
  EXPECT_EQ(MenuBarState::shortcut(Item::of(Kind::finish), set), call);
  EXPECT_EQ(MenuBarState::shortcut(Item::record(Source::microphoneOnly), set), microphone);
  EXPECT_EQ(MenuBarState::shortcut(Item::of(Kind::markMoment), set), mark);
  for (const auto& none : {Item::record(Source::macSoundOnly), Item::of(Kind::pause), Item::of(Kind::openTolva)})
    EXPECT_EQ(MenuBarState::shortcut(none, set), std::nullopt);
  EXPECT_EQ(MenuBarState::shortcut(Item::record(Source::call), {}), std::nullopt);
}

}  // namespace
}  // namespace tolva::RecordingScreens
