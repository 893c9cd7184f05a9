#pragma once
#include "DesktopRecording/DesktopRecorder.hpp"
#include "DesktopRecording/MacRecordingModel.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "RecordingScreens/Quick/RecordingScreenModel.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tolva::RecordingScreens {

// A recording made from the screens over the simulated audio host: a
// microphone, speakers and one application playing, recorded into a private
// folder.
class SimulatedRecording : public testing::Test {
 protected:
  // Before the recording model is made, which lists them at once.
  static bool furnish(Platform::SimulatedAudioHost& host) {
    auto tone = [](double hz) { return [hz](double t) { return float(0.3 * std::sin(2 * M_PI * hz * t)); }; };
    host.addDevice({10, "mic-uid", "Desk Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1, tone(440)});
    host.addDevice({20, "speakers-uid", "Speakers", Platform::TransportCode::builtIn, false, true, 48000, 1, nullptr});
    host.setDefaultDevice(true, 10);
    host.setDefaultDevice(false, 20);
    host.addProcess({50, 500, "org.example.Call", true, false, tone(660)});
    return true;
  }

  void runFor(double seconds) {
    for (long long step = 0; step < std::llround(seconds * 10); ++step) {
      host.deliver(0.1);
      clock.advance(std::chrono::milliseconds(100));
    }
  }

  const DesktopRecording::MacRecordingState& state() { return recording.state(); }

  TempFolder folder;
  TolvaCore::ManualClock clock{TolvaCore::Date{7000}};
  Platform::SimulatedAudioHost host{clock};
  bool furnished = furnish(host);
  struct Finished {
    DesktopRecording::MacRecordingRequest request;
    TolvaCore::RecordingManifest manifest;
  };
  std::vector<Finished> finished;
  std::shared_ptr<DesktopRecording::DesktopRecorder> recorder = std::make_shared<DesktopRecording::DesktopRecorder>(
      host, clock, clock, folder.path(),
      [this](const auto& request, const auto& manifest, const auto&) { finished.push_back({request, manifest}); });
  ScreenRuntime::EngineCalls calls;
  DesktopRecording::MacRecordingModel recording{recorder, {}, {"en", "de"}, "en", calls};
  RecordingScreenModel screenModel{recording, calls};
};

}  // namespace tolva::RecordingScreens
