#pragma once
// The words of the tray menu and the tray icon, and the elapsed-time clock
// that they share with the recording window.
#include "RecordingScreens/MenuBarState.hpp"

#include <optional>
#include <string>

namespace tolva::RecordingScreens {

// Whole seconds as "m:ss" below an hour and "h:mm:ss" from an hour on;
// negative, infinite or not-a-number seconds read as 0:00.
std::string elapsedClockText(double seconds);

std::string headlineText(const MenuBarState::Headline& headline);
// The title of an entry that can be chosen or read; empty for a divider and
// for the "Sound from" group, which has entries of its own.
std::string itemTitle(const MenuBarState::Item& item);
// "1 hr, 30 min", "2 hr", "1 min": at least one minute.
std::string durationText(std::int64_t minutesLeft);
// The menu's line on the transcriptions under way.
std::string transcribingLine(const TranscribingProgress& progress);
// The tray icon's short progress: "1/3", or the time left.
std::string labelProgressText(const TranscribingProgress& progress);
// What the tray icon says to assistive technology and as its tool tip.
std::string labelDescription(std::optional<double> timerSeconds, const std::optional<TranscribingProgress>& progress);

// A combo as a key sequence in Qt's portable text ("Shift+Meta+r"): only
// keys named by one ASCII character have one. Command is the Meta (Super)
// key here, as for the global shortcuts.
std::optional<std::string> keyEquivalent(const DesktopRecording::KeyCombo& combo);

}  // namespace tolva::RecordingScreens
