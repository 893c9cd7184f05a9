#pragma once
#include "Capture/MacRecordingSource.hpp"
#include "Capture/TrackRecorderEvent.hpp"
#include "DesktopRecording/MacRecording.hpp"

#include <optional>
#include <set>
#include <string>

namespace tolva::MacApp {

// Turns the track recorder's events into the recording model's for one
// recording of `source`: levels without their peak, ticks as seconds, and a
// failure only once every track of the source has failed and not resumed.
class EventFolding {
 public:
  explicit EventFolding(Capture::MacRecordingSource source) : source_(source) {}

  std::optional<DesktopRecording::MacRecordingEvent> fold(const Capture::TrackRecorderEvent& event);

  // What a tap's hearing tells of the other applications' sound permission:
  // "asked" (allowed) when it hears, "refused" when it hears nothing though
  // something plays; none otherwise.
  static std::optional<std::string> permissionHeard(SystemAudio::TapWatchdog::Hearing hearing);

 private:
  Capture::MacRecordingSource source_;
  std::set<TolvaCore::RecordingTrackRole> failedTracks_;
};

}  // namespace tolva::MacApp
