#pragma once
// A desktop recording on the simulated host with a manual clock: a
// microphone, speakers and one player application, each sounding a tone of
// its own as a function of host time, so what a track holds at a tick can be
// compared with what was played then.
#include "Capture/TrackRecorder.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <chrono>
#include <cmath>

namespace tolva::CaptureTests {

inline float microphoneTone(double t) { return float(0.3 * std::sin(2 * M_PI * 440.0 * t)); }
inline float playerTone(double t) { return float(0.3 * std::sin(2 * M_PI * 660.0 * t)); }

inline constexpr Platform::AudioObjectID microphoneID = 10;
inline constexpr Platform::AudioObjectID speakersID = 20;
inline constexpr Platform::AudioObjectID playerProcess = 50;

struct SimulatedRecording {
  using Role = TolvaCore::RecordingTrackRole;
  using Event = Capture::TrackRecorderEvent;

  TempFolder folder;
  TolvaCore::ManualClock clock;
  Platform::SimulatedAudioHost host{clock};
  bool permission = true;
  bool othersPlaying = true;
  std::unique_ptr<Capture::TrackRecorder> recorder;
  std::vector<Event> events;
  TolvaCore::Clock::Instant nextTick{};
  bool ticking = false;

  SimulatedRecording() {
    host.addDevice({microphoneID, "mic-uid", "Microphone", Platform::TransportCode::builtIn, true, false, 48000, 1,
                    microphoneTone});
    host.addDevice({speakersID, "speakers-uid", "Speakers", Platform::TransportCode::builtIn, false, true, 48000, 1,
                    nullptr});
    host.setDefaultDevice(true, microphoneID);
    host.setDefaultDevice(false, speakersID);
    host.addProcess({playerProcess, 500, "com.example.Player", true, false, playerTone});
  }

  Capture::TrackRecorderConfiguration configuration(Capture::MacRecordingSource source) {
    Capture::TrackRecorderConfiguration configuration;
    configuration.recording = {folder.path(), 60, true, 3};
    configuration.source = source;
    configuration.tapTarget = SystemAudio::TapTarget::app("com.example.Player");
    return configuration;
  }

  void make(const Capture::TrackRecorderConfiguration& configuration) {
    auto services = Capture::TrackRecorder::hostServices(host, configuration, clock, clock, [this] { return permission; });
    services.othersPlaying = [this] { return othersPlaying; };
    recorder = std::make_unique<Capture::TrackRecorder>(configuration, std::move(services));
  }

  void start() {
    recorder->start();
    nextTick = clock.now() + std::chrono::milliseconds(500);
    ticking = true;
  }

  // Reads events until the next elapsed one; the tick that sent it has
  // finished once the following drain returns.
  void awaitTick() {
    for (;;) {
      auto event = recorder->events().next();
      if (!event) return;
      events.push_back(*event);
      if (std::holds_alternative<Event::Elapsed>(event->value)) break;
    }
    recorder->drain();
  }

  // Delivers, handles and lets the clock run in 0.1 s steps; every health
  // tick that falls due while recording is waited for.
  void runFor(double seconds) {
    const auto steps = std::llround(seconds * 10);
    for (long long step = 0; step < steps; ++step) {
      host.deliver(0.1);
      recorder->drain();
      clock.advance(std::chrono::milliseconds(100));
      while (clock.now() >= nextTick) {
        if (ticking) awaitTick();
        nextTick += std::chrono::milliseconds(500);
      }
    }
  }

  void pause() {
    recorder->pause();
    ticking = false;
  }
  void resume() {
    recorder->resume();
    ticking = true;
  }

  TolvaCore::RecordingManifest stop() {
    ticking = false;
    auto manifest = recorder->stop();
    while (auto event = recorder->events().next()) events.push_back(*event);
    return manifest;
  }

  template <class Kind>
  std::vector<Kind> seen() const {
    std::vector<Kind> found;
    for (const auto& event : events)
      if (const auto* each = std::get_if<Kind>(&event.value)) found.push_back(*each);
    return found;
  }
};

}  // namespace tolva::CaptureTests
