#include "MacApp/EventFolding.hpp"

#include <algorithm>

namespace tolva::MacApp {

using Capture::TrackRecorderEvent;
using DesktopRecording::MacRecordingEvent;

std::optional<MacRecordingEvent> EventFolding::fold(const TrackRecorderEvent& event) {
  using Result = std::optional<MacRecordingEvent>;
  return std::visit(
      [&](const auto& value) -> Result {
        using Event = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Event, TrackRecorderEvent::Level>) {
          return MacRecordingEvent{MacRecordingEvent::Level{value.track, {value.db, value.state}}};
        } else if constexpr (std::is_same_v<Event, TrackRecorderEvent::Elapsed>) {
          return MacRecordingEvent{MacRecordingEvent::Elapsed{double(value.ticks) / 48'000.0}};
        } else if constexpr (std::is_same_v<Event, TrackRecorderEvent::TrackResumed>) {
          failedTracks_.erase(value.track);
          return std::nullopt;
        } else if constexpr (std::is_same_v<Event, TrackRecorderEvent::TrackFailed>) {
          failedTracks_.insert(value.track);
          // The recording goes on while any of its tracks still records.
          const auto roles = Capture::trackRoles(source_);
          const bool allFailed =
              std::all_of(roles.begin(), roles.end(), [&](auto role) { return failedTracks_.contains(role); });
          return allFailed ? Result{MacRecordingEvent{MacRecordingEvent::Failed{}}} : std::nullopt;
        } else if constexpr (std::is_same_v<Event, TrackRecorderEvent::SystemHearing>) {
          return MacRecordingEvent{MacRecordingEvent::SystemHearing{value.hearing}};
        } else if constexpr (std::is_same_v<Event, TrackRecorderEvent::Failed>) {
          return MacRecordingEvent{MacRecordingEvent::Failed{}};
        } else {
          return std::nullopt;  // closed segments and interruptions are the recorder's own
        }
      },
      event.value);
}

std::optional<std::string> EventFolding::permissionHeard(SystemAudio::TapWatchdog::Hearing hearing) {
  using Hearing = SystemAudio::TapWatchdog::Hearing;
  if (hearing == Hearing::hearing) return "asked";
  if (hearing == Hearing::notHearing) return "refused";
  return std::nullopt;
}

}  // namespace tolva::MacApp
