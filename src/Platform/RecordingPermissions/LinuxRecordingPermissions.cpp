#include "Platform/RecordingPermissions/LinuxRecordingPermissions.hpp"

#include "Platform/RecordingPermissions/PipeWireReach.hpp"
#include "Platform/RecordingPermissions/PortalPermissionStore.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace tolva::Platform {

namespace {

std::optional<std::string> fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::filesystem::path> findProgram(std::string_view folders, std::string_view program) {
  while (true) {
    const auto end = folders.find(':');
    const std::filesystem::path folder(folders.substr(0, end));
    // An empty entry would mean the working folder: never searched.
    if (folder.is_absolute() && access((folder / program).c_str(), X_OK) == 0) return folder / program;
    if (end == std::string_view::npos) return std::nullopt;
    folders.remove_prefix(end + 1);
  }
}

}  // namespace

LinuxRecordingPermissions::LinuxRecordingPermissions(RecordingPermissionPlaces places) : places_(std::move(places)) {
  if (!places_.sessionBus) places_.sessionBus = fromEnvironment("DBUS_SESSION_BUS_ADDRESS");
  if (!places_.programFolders) places_.programFolders = fromEnvironment("PATH").value_or("");
}

PermissionAnswer LinuxRecordingPermissions::answer(RecordedSound sound) {
  if (sound == RecordedSound::microphone && std::filesystem::exists(places_.sandboxInfo))
    return places_.sessionBus ? portalMicrophoneAnswer(*places_.sessionBus, sandboxedAppId(places_.sandboxInfo))
                              : PermissionAnswer::notAsked;
  const auto reach = reachPipeWire();
  switch (reach.connection) {
    case PipeWireReach::Connection::refused: return PermissionAnswer::denied;
    case PipeWireReach::Connection::absent: return PermissionAnswer::noSoundService;
    case PipeWireReach::Connection::connected: break;
  }
  if (sound == RecordedSound::microphone || reach.seesApplicationSound) return PermissionAnswer::allowed;
  return PermissionAnswer::denied;
}

void LinuxRecordingPermissions::openSoundSettings() {
  // Each desktop's own sound page, in the order tried.
  static const std::array<std::vector<std::string>, 3> programs{{
      {"gnome-control-center", "sound"},
      {"systemsettings", "kcm_pulseaudio"},
      {"pavucontrol"},
  }};
  for (const auto& arguments : programs) {
    const auto program = findProgram(*places_.programFolders, arguments[0]);
    if (!program) continue;
    std::vector<std::string> owned(arguments);
    std::vector<char*> argv;
    for (auto& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program->c_str(), nullptr, nullptr, argv.data(), environ) != 0) continue;
    // The settings stay open as long as the user likes; reap them whenever they close.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return;
  }
}

}  // namespace tolva::Platform
