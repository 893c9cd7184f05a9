#pragma once
#include "Capture/MacRecordingSource.hpp"
#include "Capture/RecorderConfiguration.hpp"
#include "SystemAudio/TapTarget.hpp"
#include "SystemAudio/TapWatchdog.hpp"

#include <string>

namespace tolva::Capture {

// How a multi-track recording is made.
struct TrackRecorderConfiguration {
  RecorderConfiguration recording;  // given to every track's pipeline
  MacRecordingSource source = MacRecordingSource::call;
  std::optional<std::string> microphoneUID;  // none: the default input
  SystemAudio::TapTarget tapTarget;
  SystemAudio::TapWatchdog::Configuration watchdog;
  double watchdogIntervalSeconds = 0.5;  // period of the health tick

  bool operator==(const TrackRecorderConfiguration&) const = default;
};

}  // namespace tolva::Capture
