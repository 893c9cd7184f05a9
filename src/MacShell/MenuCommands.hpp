#pragma once
// The menu commands of the main window: titles, keyboard shortcuts and
// whether each can be chosen, worked out afresh from a snapshot of the
// application's state whenever that state changes. The desktop's Ctrl
// stands for Command, Ctrl+Alt for Control with Command.
#include "DesktopRecording/MacRecordingState.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::MacShell {

enum class Command {
  newRecording,
  import,
  newFolder,
  exportTranscript,
  exportRecording,
  quit,
  find,
  toggleSidebar,
  toggleInspector,
  finishRecording,
  togglePause,
  markMoment,
  showRecordingWindow,
  startRecording,
  playPause,
  lock,
};

struct MenuState {
  struct Recording {
    DesktopRecording::MacRecordingState::Phase phase = DesktopRecording::MacRecordingState::Phase::setup;
    bool isPaused = false;
    bool operator==(const Recording&) const = default;
  };
  struct Review {
    bool hasTranscript = false;
    bool isAudioReady = false;
    bool isPlaying = false;
    bool operator==(const Review&) const = default;
  };
  bool libraryIsOpen = false;            // main phase, unlocked
  std::optional<Recording> recording;    // none without a recording model
  bool showsSidebar = true;
  bool showsInspector = false;
  std::optional<Review> review;          // the selected recording's, when it has one
  bool canShare = false;                 // the window can hand a transcript or sound on
  bool operator==(const MenuState&) const = default;
};

struct MenuItem {
  Command command = Command::quit;
  std::string title;
  std::string shortcut;  // in the portable key sequence form ("Ctrl+Shift+N"); empty for none
  bool enabled = true;
  bool operator==(const MenuItem&) const = default;
};

struct Menu {
  std::string title;
  std::vector<std::optional<MenuItem>> items;  // none is a divider
  bool operator==(const Menu&) const = default;
};

// File, Edit, View and Recording, in that order.
std::vector<Menu> menuCommands(const MenuState& state, const std::string& language = "en");

}  // namespace tolva::MacShell
