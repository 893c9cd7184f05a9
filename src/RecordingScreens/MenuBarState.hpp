#pragma once
// What the tray menu shows for the state of a desktop recording: its first
// line, its entries and the seconds of the timer. Made afresh from the
// recording model whenever the menu or the tray icon is drawn.
#include "DesktopRecording/MacRecordingSettings.hpp"
#include "DesktopRecording/MacRecordingState.hpp"

#include <optional>
#include <variant>
#include <vector>

namespace tolva::RecordingScreens {

using DesktopRecording::MacRecordingSource;
using DesktopRecording::TranscribingProgress;

struct MenuBarState {
  struct NotRecording {
    bool operator==(const NotRecording&) const = default;
  };
  struct Recording {
    MacRecordingSource source = MacRecordingSource::call;
    double elapsedSeconds = 0;
    bool operator==(const Recording&) const = default;
  };
  struct Paused {
    double elapsedSeconds = 0;
    bool operator==(const Paused&) const = default;
  };
  struct Saving {
    bool operator==(const Saving&) const = default;
  };
  using Headline = std::variant<NotRecording, Recording, Paused, Saving>;

  struct Item {
    enum class Kind {
      record,
      soundFrom,
      transcribing,
      openTolva,
      settings,
      finish,
      pause,
      resume,
      markMoment,
      showRecordingWindow,
      divider
    };
    Kind kind = Kind::divider;
    MacRecordingSource source = MacRecordingSource::call;  // of `record`
    TranscribingProgress progress;                         // of `transcribing`

    static Item of(Kind kind) { return {kind, MacRecordingSource::call, {}}; }
    static Item record(MacRecordingSource source) { return {Kind::record, source, {}}; }
    static Item transcribing(TranscribingProgress progress) { return {Kind::transcribing, MacRecordingSource::call, progress}; }
    bool operator==(const Item&) const = default;
  };

  Headline headline;
  std::vector<Item> items;
  std::optional<double> timerSeconds;  // while recording, paused or saving

  // The source is the running request's, else the chosen one.
  static MenuBarState of(const DesktopRecording::MacRecordingState& state,
                         std::optional<TranscribingProgress> transcribing);
  static MenuBarState of(DesktopRecording::MacRecordingState::Phase phase, MacRecordingSource source, bool isPaused,
                         double elapsedSeconds, std::optional<TranscribingProgress> transcribing);

  // The combo the menu shows for an entry, the same as the global shortcut
  // that acts on it; none for every other entry.
  static std::optional<DesktopRecording::KeyCombo> shortcut(const Item& item,
                                                            const DesktopRecording::ShortcutSet& shortcuts);

  bool operator==(const MenuBarState&) const = default;
};

}  // namespace tolva::RecordingScreens
