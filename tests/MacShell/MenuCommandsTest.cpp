#include "MacShell/MenuCommands.hpp"

#include <gtest/gtest.h>

#include <map>

namespace tolva::MacShell {
namespace {

using Phase = DesktopRecording::MacRecordingState::Phase;

// Each item by command: its title, shortcut and whether it can be chosen.
std::map<Command, MenuItem> items(const MenuState& state) {
  std::map<Command, MenuItem> all;
  for (const auto& menu : menuCommands(state))
    for (const auto& item : menu.items)
      if (item) all[item->command] = *item;
  return all;
}

MenuState openLibrary() {
  MenuState state;
  state.libraryIsOpen = true;
  state.recording = MenuState::Recording{Phase::setup, false};
  return state;
}

TEST(MenuCommandsTest, MenusComeInOrderWithDesktopShortcuts) {
  const auto menus = menuCommands(openLibrary());
  ASSERT_EQ(menus.size(), 4u);
  EXPECT_EQ(menus[0].title, "File");
  EXPECT_EQ(menus[1].title, "Edit");
  EXPECT_EQ(menus[2].title, "View");
  EXPECT_EQ(menus[3].title, "Recording");
  const auto all = items(openLibrary());
  const std::map<Command, std::string> shortcuts{
      {Command::newRecording, "Ctrl+N"},      {Command::import, "Ctrl+I"},
      {Command::newFolder, "Ctrl+Shift+N"},   {Command::exportTranscript, "Ctrl+E"},
      {Command::exportRecording, "Ctrl+Shift+E"}, {Command::find, "Ctrl+F"},
      {Command::toggleSidebar, "Ctrl+Alt+S"}, {Command::toggleInspector, "Ctrl+Alt+I"},
      {Command::startRecording, "Ctrl+R"},
      {Command::playPause, "Space"},          {Command::lock, "Ctrl+Alt+L"},
  };
  for (const auto& [command, shortcut] : shortcuts) EXPECT_EQ(all.at(command).shortcut, shortcut);
  // The sidebar's item leads the View menu, before the inspector's.
  ASSERT_EQ(menus[2].items.size(), 2u);
  EXPECT_EQ(menus[2].items[0]->command, Command::toggleSidebar);
}

TEST(MenuCommandsTest, TheSidebarItemNamesWhatItDoesAndNeedsTheLibrary) {
  struct Case {
    bool open, shows;
    std::string title;
  };
  for (const auto& c : std::vector<Case>{{true, true, "Hide Sidebar"},
                                         {true, false, "Show Sidebar"},
                                         {false, true, "Hide Sidebar"},
                                         {false, false, "Show Sidebar"}}) {
    auto state = openLibrary();
    state.libraryIsOpen = c.open;
    state.showsSidebar = c.shows;
    const auto item = items(state).at(Command::toggleSidebar);
    EXPECT_EQ(item.title, c.title);
    EXPECT_EQ(item.enabled, c.open) << c.title;
  }
}

TEST(MenuCommandsTest, RecordingMenuTakesItsRunningFormWhileRecordingOrFinishing) {
  struct Case {
    Phase phase;
    bool paused;
    bool finish, pause, mark;
    std::string pauseTitle;
  };
  const std::vector<Case> cases{
      {Phase::recording, false, true, true, true, "Pause"},
      {Phase::recording, true, true, true, false, "Resume"},
      {Phase::finishing, false, false, false, false, "Pause"},
  };
  for (const auto& c : cases) {
    auto state = openLibrary();
    state.recording = MenuState::Recording{c.phase, c.paused};
    const auto all = items(state);
    SCOPED_TRACE(static_cast<int>(c.phase));
    EXPECT_FALSE(all.count(Command::startRecording));
    EXPECT_EQ(all.at(Command::finishRecording).enabled, c.finish);
    EXPECT_EQ(all.at(Command::finishRecording).shortcut, "Ctrl+R");
    EXPECT_EQ(all.at(Command::togglePause).enabled, c.pause);
    EXPECT_EQ(all.at(Command::togglePause).title, c.pauseTitle);
    EXPECT_EQ(all.at(Command::markMoment).enabled, c.mark);
    EXPECT_TRUE(all.at(Command::showRecordingWindow).enabled);
    EXPECT_FALSE(all.at(Command::newRecording).enabled);
  }
  // A recording still being set up is not running: the menu offers a start.
  for (const auto phase : {Phase::setup, Phase::permissions, Phase::starting}) {
    auto state = openLibrary();
    state.recording = MenuState::Recording{phase, false};
    EXPECT_TRUE(items(state).count(Command::startRecording));
    EXPECT_TRUE(items(state).at(Command::newRecording).enabled);
  }
}

TEST(MenuCommandsTest, ALockedLibraryDisablesItsCommandsButNotTheInspector) {
  MenuState locked;
  const auto all = items(locked);
  for (const auto command : {Command::newRecording, Command::import, Command::newFolder, Command::startRecording,
                             Command::lock})
    EXPECT_FALSE(all.at(command).enabled) << all.at(command).title;
  EXPECT_TRUE(all.at(Command::toggleInspector).enabled);
  EXPECT_TRUE(all.at(Command::quit).enabled);
}

TEST(MenuCommandsTest, TheSelectedReviewEnablesExportFindAndPlay) {
  struct Case {
    std::optional<MenuState::Review> review;
    bool transcript, audio;
    std::string play;
  };
  const std::vector<Case> cases{
      {std::nullopt, false, false, "Play"},
      {MenuState::Review{true, false, false}, true, false, "Play"},  // sound gone or not downloaded
      {MenuState::Review{true, true, false}, true, true, "Play"},
      {MenuState::Review{true, true, true}, true, true, "Pause Playback"},
  };
  for (const auto& c : cases) {
    auto state = openLibrary();
    state.review = c.review;
    state.canShare = true;
    const auto all = items(state);
    EXPECT_EQ(all.at(Command::exportTranscript).enabled, c.transcript);
    EXPECT_EQ(all.at(Command::find).enabled, c.transcript);
    EXPECT_EQ(all.at(Command::exportRecording).enabled, c.audio);
    EXPECT_EQ(all.at(Command::playPause).enabled, c.audio);
    EXPECT_EQ(all.at(Command::playPause).title, c.play);
  }
  // Without a way to hand them on, the exports cannot be chosen.
  auto state = openLibrary();
  state.review = MenuState::Review{true, true, false};
  EXPECT_FALSE(items(state).at(Command::exportTranscript).enabled);
  EXPECT_FALSE(items(state).at(Command::exportRecording).enabled);
  EXPECT_TRUE(items(state).at(Command::playPause).enabled);
  state.showsInspector = true;
  EXPECT_EQ(items(state).at(Command::toggleInspector).title, "Hide Inspector");
}

}  // namespace
}  // namespace tolva::MacShell
