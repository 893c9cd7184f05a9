#include "RecordingScreens/MenuTexts.hpp"

#include "RecordingScreens/RecordingStrings.hpp"
#include "RecordingScreens/RecordingTexts.hpp"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>

namespace tolva::RecordingScreens {

namespace {

using Kind = MenuBarState::Item::Kind;

template <class... T>
struct Overloaded : T... {
  using T::operator()...;
};

}  // namespace

std::string elapsedClockText(double seconds) {
  const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
  char text[32];
  if (whole >= 3600)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

std::string headlineText(const MenuBarState::Headline& headline) {
  return std::visit(
      Overloaded{
          [](const MenuBarState::NotRecording&) { return localized("Not recording"); },
          [](const MenuBarState::Recording& recording) {
            const auto clock = elapsedClockText(recording.elapsedSeconds);
            switch (recording.source) {
              case MacRecordingSource::call: return localizedFormat("Recording a call · %@", {clock});
              case MacRecordingSource::microphoneOnly: return localizedFormat("Recording the microphone · %@", {clock});
              case MacRecordingSource::macSoundOnly: return localizedFormat("Recording computer sound · %@", {clock});
            }
            return std::string();
          },
          [](const MenuBarState::Paused& paused) {
            return localizedFormat("Paused · %@", {elapsedClockText(paused.elapsedSeconds)});
          },
          [](const MenuBarState::Saving&) { return localized("Saving the recording…"); },
      },
      headline);
}

std::string itemTitle(const MenuBarState::Item& item) {
  switch (item.kind) {
    case Kind::record: return recordTitle(item.source);
    case Kind::transcribing: return transcribingLine(item.progress);
    case Kind::openTolva: return localizedFormat("Open %@", {productName});
    case Kind::settings: return localized("Settings…");
    case Kind::finish: return localized("Finish Recording");
    case Kind::pause: return localized("Pause");
    case Kind::resume: return localized("Resume");
    case Kind::markMoment: return localized("Mark Moment");
    case Kind::showRecordingWindow: return localized("Show Recording Window");
    case Kind::soundFrom:
    case Kind::divider: break;
  }
  return {};
}

std::string durationText(std::int64_t minutesLeft) {
  const auto minutes = std::max<std::int64_t>(minutesLeft, 1);
  const auto hours = std::to_string(minutes / 60), rest = std::to_string(minutes % 60);
  if (minutes < 60) return localizedFormat("%lld min", {rest});
  if (minutes % 60 == 0) return localizedFormat("%lld hr", {hours});
  return localizedFormat("%lld hr, %lld min", {hours, rest});
}

std::string transcribingLine(const TranscribingProgress& progress) {
  const auto position = std::to_string(progress.position), total = std::to_string(progress.total);
  if (!progress.minutesLeft) return localizedFormat("Transcribing %lld of %lld", {position, total});
  return localizedFormat("Transcribing %lld of %lld · %@ left", {position, total, durationText(*progress.minutesLeft)});
}

std::string labelProgressText(const TranscribingProgress& progress) {
  if (progress.minutesLeft) return durationText(*progress.minutesLeft);
  return std::to_string(progress.position) + "/" + std::to_string(progress.total);
}

std::string labelDescription(std::optional<double> timerSeconds, const std::optional<TranscribingProgress>& progress) {
  if (timerSeconds) return localizedFormat("%@ is recording, %@", {productName, elapsedClockText(*timerSeconds)});
  if (!progress) return std::string(productName);
  return localizedFormat("%@ is transcribing", {productName});
}

std::optional<std::string> keyEquivalent(const DesktopRecording::KeyCombo& combo) {
  using DesktopRecording::KeyCombo;
  const auto name = KeyCombo::keyName(combo.keyCode);
  if (!name || name->size() != 1 || static_cast<unsigned char>((*name)[0]) >= 0x80) return std::nullopt;
  std::string sequence;
  if (combo.modifiers & KeyCombo::control) sequence += "Ctrl+";
  if (combo.modifiers & KeyCombo::option) sequence += "Alt+";
  if (combo.modifiers & KeyCombo::shift) sequence += "Shift+";
  if (combo.modifiers & KeyCombo::command) sequence += "Meta+";
  sequence += static_cast<char>(std::tolower(static_cast<unsigned char>((*name)[0])));
  return sequence;
}

}  // namespace tolva::RecordingScreens
