#pragma once
// The desktop's real services for the application model: the Secret Service
// keyring with the login password as the owner's authentication, the
// preferences file, the continuous clock, logind's sleep inhibitor, the
// thermal state, the speech engines of the installed packs, the diagnostics
// log, PipeWire's output and the sync coordinator over the cloud the launch
// settings choose, by default the sync server account signed in to.
#include "AppCore/AppDiagnostics.hpp"
#include "AppModel/AppPlatform.hpp"
#include "AppModel/SyncCoordinatorBridge.hpp"
#include "DesktopPlatform/PasswordPresence.hpp"
#include "SyncCoordination/SyncLaunch.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tolva::DesktopPlatform {

// What a run chooses about its platform.
struct PlatformChoices {
  // The cloud sync uses. When none is given, the sync server account this
  // computer's user signed in to (`tolva-sync-account`), or no cloud when
  // no account is signed in, so sync stays unavailable.
  std::optional<SyncCoordination::SyncLaunch> sync;
  // Where events are recorded; the application's shared diagnostics when
  // none. It must outlive the platform.
  AppCore::AppDiagnostics* diagnostics = nullptr;
  // The login password's check; PAM's when empty.
  PasswordPresence::Check passwordCheck;
  // Told the one line saying why the account file was ignored; standard
  // error when empty.
  std::function<void(const std::string&)> notice;
};

// The platform and what the entry needs of it beside the application model.
// The platform's services are shared pointers, so copies of `platform` keep
// them alive.
struct StandardPlatform {
  AppModel::AppPlatform platform;
  // The lock screen checks the password through it
  // (`presence->lockScreenCheck()`) before it asks the model to unlock.
  std::shared_ptr<PasswordPresence> presence;
  // Also `platform.sync`; its handlers tell the entry what sync changed.
  std::shared_ptr<AppModel::SyncCoordinatorBridge> sync;
};

// Makes the desktop's platform: reads the preferences file and, without a
// sync choice, the account file, and reaches no bus, keyring, server or
// sound server until the application model first uses a service. Main thread, once per run (the sync bridge lives there).
StandardPlatform standardPlatform(PlatformChoices choices = {});

}  // namespace tolva::DesktopPlatform
