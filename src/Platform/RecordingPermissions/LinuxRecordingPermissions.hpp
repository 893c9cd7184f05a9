#pragma once
#include "Platform/RecordingPermissions/RecordingPermissions.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace tolva::Platform {

// Where the Linux answers come from. Tests point each elsewhere.
struct RecordingPermissionPlaces {
  // Present only inside a sandbox; names the application.
  std::filesystem::path sandboxInfo = "/.flatpak-info";
  // The session bus holding the desktop portal's permission store; the
  // process's own session bus when none is given.
  std::optional<std::string> sessionBus;
  // The folders searched for the desktop's settings program, as in PATH;
  // the process's own PATH when none is given.
  std::optional<std::string> programFolders;
};

// The microphone and the other applications' sound come from PipeWire: we
// may record what its socket lets us connect to, and the applications' sound
// when that connection shows an output or a playing stream. Inside a sandbox
// the desktop portal's permission store answers for the microphone.
class LinuxRecordingPermissions final : public RecordingPermissions {
 public:
  explicit LinuxRecordingPermissions(RecordingPermissionPlaces places = {});

  PermissionAnswer answer(RecordedSound sound) override;
  // Starts the first sound settings program found, with a fixed argument list.
  void openSoundSettings() override;

 private:
  RecordingPermissionPlaces places_;
};

}  // namespace tolva::Platform
