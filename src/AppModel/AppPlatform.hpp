#pragma once
#include "AppModel/MakeRecorder.hpp"
#include "AppModel/RecordingPresenting.hpp"
#include "AppModel/SyncCoordinating.hpp"
#include "AppServices/AppPaths.hpp"
#include "AppServices/DiagnosticEvent.hpp"
#include "JobCenter/JobPlatform.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"
#include "Platform/SecureStore/LocalAuthentication.hpp"
#include "Platform/SecureStore/SecureStore.hpp"
#include "ScreenRuntime/ScreenClock.hpp"
#include "SettingsUI/ServiceContracts.hpp"
#include "TolvaCore/WallClock.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tolva::Platform {
class AudioOutput;
}

namespace tolva::AppModel {

// The services of the computer that the application model works with. The
// application fills it with the desktop's real services; tests give a
// private keyring, a manual clock and in-memory preferences.
struct AppPlatform {
  using DiagnosticsRecorder =
      std::function<void(AppServices::DiagnosticEvent::Kind kind, std::optional<std::int64_t> state)>;

  // Names the keyring item of the master key (account "master-key").
  std::string applicationIdentifier = "app.tolva.Tolva";
  // The application's folders: the standard root under the user's data folder.
  std::function<AppServices::AppPaths()> paths = [] { return AppServices::AppPaths::standard(); };
  // Names the system and application build for the pack library's receipts.
  std::string systemBuild;
  std::shared_ptr<PlatformSecureStore::SecureStore> secureStore;
  std::shared_ptr<PlatformSecureStore::LocalAuthentication> authentication;
  std::shared_ptr<SettingsUI::DeviceSecurityChecking> deviceSecurity;
  std::shared_ptr<Platform::Preferences> preferences;
  // Keeps counting while the computer sleeps: how long the application was away.
  std::shared_ptr<ScreenRuntime::ScreenClock> clock;
  std::shared_ptr<const TolvaCore::WallClock> wallClock = std::make_shared<TolvaCore::SystemWallClock>();
  JobCenter::JobPlatform jobs;
  // This computer's facts, for assessing whether it can transcribe.
  std::shared_ptr<const Platform::SystemFacts> systemFacts;
  // Records an event in the diagnostics log, when the run keeps one.
  DiagnosticsRecorder record = [](AppServices::DiagnosticEvent::Kind, std::optional<std::int64_t>) {};
  // Records `recordingRecovered` with the recording's length and whether it
  // was saved (0) or kept for later (1).
  std::function<void(double seconds, std::int64_t state)> recordRecovered = [](double, std::int64_t) {};
  // Empties the diagnostics event log and removes its files, when the run keeps them.
  std::function<void()> eraseDiagnostics = [] {};
  std::shared_ptr<SyncCoordinating> sync = std::make_shared<NoSync>();
  // Makes the microphone recorders of the voice sample taken during setup
  // and of the recordings started in the application.
  MakeRecorder makeRecorder = desktopMicrophoneRecorders();
  // Shows a recording in progress outside the application; the desktop has none.
  std::shared_ptr<RecordingPresenting> recordingPresenter;
  // Asked by the recorder while it records; the desktop knows of no calls.
  std::function<bool()> isCallInProgress = [] { return false; };
  // Whether the application is in front.
  std::function<bool()> isForeground = [] { return true; };
  // Told when the recording in progress waits for the user while the
  // application is not in front; the desktop does nothing.
  std::function<void()> recordingNeedsAttention = [] {};
  // The sound output the review models play through.
  std::shared_ptr<Platform::AudioOutput> output;
  // The desktop never suspends a background application.
  bool suspendsInBackground = false;
};

}  // namespace tolva::AppModel
