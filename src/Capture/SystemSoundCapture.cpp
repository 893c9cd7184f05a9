#include "Capture/SystemSoundCapture.hpp"

#include "SystemAudio/AudioApp.hpp"
#include "SystemAudio/SystemAudioError.hpp"

#include <chrono>

namespace tolva::Capture {

namespace {

// True when the application has sound processes and they are not the tapped
// ones; an application without processes is no change.
bool processesChanged(const Platform::AudioHost& host, const std::string& appID,
                      const std::set<Platform::AudioObjectID>& tapped) {
  std::vector<SystemAudio::AudioApp> apps;
  try {
    apps = SystemAudio::AudioApp::all(host);
  } catch (const SystemAudio::SystemAudioError&) {
    return false;  // the next tick reads the list again
  }
  for (const auto& app : apps) {
    if (app.id != appID) continue;
    const auto ids = app.processObjectIDs();
    const std::set<Platform::AudioObjectID> current(ids.begin(), ids.end());
    return !current.empty() && current != tapped;
  }
  return false;
}

}  // namespace

SystemSoundCapture::SystemSoundCapture(std::shared_ptr<SystemAudio::SystemAudioTap> tap,
                                       const Platform::AudioHost& host, const TolvaCore::Clock& continuousClock)
    : tap_(std::move(tap)), host_(host), clock_(continuousClock) {}

SystemSoundCapture::~SystemSoundCapture() { stop(); }

void SystemSoundCapture::start(std::int64_t runID, std::shared_ptr<CaptureStream> stream) {
  tap_->start(
      [stream, runID, &clock = clock_](const SystemAudio::SystemAudioBuffer& buffer) {
        stream->yield(CapturedBlock{buffer.samples, buffer.sampleRate, runID, clock.now(), buffer.hostSeconds});
      },
      [stream, runID](SystemAudio::TapChange) { stream->yield(CaptureSignal::configurationChanged(runID)); });
  const auto& appID = tap_->target().appID;
  if (!appID) return;
  const auto period =
      std::chrono::duration_cast<TolvaCore::Clock::Duration>(std::chrono::duration<double>(helperCheckSeconds));
  // The first check is due 2 s after the start, however late the thread runs.
  helperCheck_ = std::jthread([stream, runID, appID = *appID, tapped = tap_->tappedProcesses(), &host = host_,
                               &clock = clock_, period, deadline = clock_.now() + period](std::stop_token stop) mutable {
    try {
      for (;; deadline += period) {
        clock.sleepUntil(deadline, stop);
        if (processesChanged(host, appID, tapped)) {
          stream->yield(CaptureSignal::configurationChanged(runID));
          return;  // at most one signal per run
        }
      }
    } catch (const TolvaCore::CancellationError&) {
      // stopped
    }
  });
}

void SystemSoundCapture::stop() {
  if (helperCheck_.joinable()) {
    helperCheck_.request_stop();
    helperCheck_.join();
  }
  tap_->stop();
}

}  // namespace tolva::Capture
