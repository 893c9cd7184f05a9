#include "MacShell/MenuCommands.hpp"

#include "MacShell/MacShellStrings.hpp"

namespace tolva::MacShell {

namespace {

using Phase = DesktopRecording::MacRecordingState::Phase;

bool isRecording(const std::optional<MenuState::Recording>& recording) {
  return recording && (recording->phase == Phase::recording || recording->phase == Phase::finishing);
}

}  // namespace

std::vector<Menu> menuCommands(const MenuState& state, const std::string& language) {
  const auto text = [&](const char* key) { return localized(key, language); };
  const bool open = state.libraryIsOpen;
  const bool recording = isRecording(state.recording);
  const bool hasTranscript = state.review && state.review->hasTranscript;
  const bool audioReady = state.review && state.review->isAudioReady;
  const bool sharesTranscript = hasTranscript && state.canShare;
  const bool sharesSound = audioReady && state.canShare;

  Menu file{text("File"),
            {MenuItem{Command::newRecording, text("New Recording…"), "Ctrl+N", open && !recording},
             MenuItem{Command::import, text("Import…"), "Ctrl+I", open},
             MenuItem{Command::newFolder, text("New Folder…"), "Ctrl+Shift+N", open},
             std::nullopt,
             MenuItem{Command::exportTranscript, text("Export Transcript…"), "Ctrl+E", sharesTranscript},
             MenuItem{Command::exportRecording, text("Export Recording…"), "Ctrl+Shift+E", sharesSound},
             std::nullopt,
             MenuItem{Command::quit, text("Quit Tolva"), "Ctrl+Q", true}}};
  Menu edit{text("Edit"), {MenuItem{Command::find, text("Find…"), "Ctrl+F", hasTranscript}}};
  // The desktop's usual sidebar command, there while the library shows.
  Menu view{text("View"),
            {MenuItem{Command::toggleSidebar, text(state.showsSidebar ? "Hide Sidebar" : "Show Sidebar"),
                      "Ctrl+Alt+S", open},
             MenuItem{Command::toggleInspector, text(state.showsInspector ? "Hide Inspector" : "Show Inspector"),
                      "Ctrl+Alt+I", true}}};

  Menu record{text("Recording"), {}};
  if (recording) {
    const bool running = state.recording->phase == Phase::recording;
    record.items = {
        MenuItem{Command::finishRecording, text("Finish Recording"), "Ctrl+R", running},
        MenuItem{Command::togglePause, text(state.recording->isPaused ? "Resume" : "Pause"), "Ctrl+Shift+P", running},
        MenuItem{Command::markMoment, text("Mark Moment"), "Ctrl+Shift+M", running && !state.recording->isPaused},
        MenuItem{Command::showRecordingWindow, text("Show Recording Window"), "", true},
    };
  } else {
    record.items = {MenuItem{Command::startRecording, text("Start Recording…"), "Ctrl+R", open}};
  }
  const bool playing = state.review && state.review->isPlaying;
  record.items.push_back(std::nullopt);
  record.items.push_back(MenuItem{Command::playPause, text(playing ? "Pause Playback" : "Play"), "Space", audioReady});
  record.items.push_back(std::nullopt);
  record.items.push_back(MenuItem{Command::lock, text("Lock Tolva"), "Ctrl+Alt+L", open});
  return {file, edit, view, record};
}

}  // namespace tolva::MacShell
