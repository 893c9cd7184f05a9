#pragma once
#include "AppCore/SpeedRecords.hpp"
#include "JobCenter/SpeechEngineSource.hpp"
#include "Platform/SleepInhibitor/SleepInhibitor.hpp"
#include "Platform/ThermalState/ThermalState.hpp"
#include "ScreenRuntime/ScreenClock.hpp"

#include <chrono>
#include <memory>

namespace tolva::JobCenter {

// The services of the computer the job center runs on.
struct JobPlatform {
  std::shared_ptr<Platform::SleepInhibitor> sleep;          // held while jobs remain
  std::shared_ptr<const Platform::ThermalState> thermal;    // pauses a warm computer
  std::shared_ptr<AppCore::SpeedRecords> speeds;            // estimates; real figures are added
  std::shared_ptr<SpeechEngineSource> engines;
  std::shared_ptr<ScreenRuntime::ScreenClock> clock;  // heartbeat ticks and elapsed time
  // How often a job paused for warmth looks at it again.
  std::chrono::milliseconds thermalPollInterval{10'000};
};

}  // namespace tolva::JobCenter
