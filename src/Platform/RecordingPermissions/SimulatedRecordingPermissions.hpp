#pragma once
#include "Platform/RecordingPermissions/RecordingPermissions.hpp"

#include <atomic>

namespace tolva::Platform {

// The answers set by a test, and how often the settings were opened.
class SimulatedRecordingPermissions final : public RecordingPermissions {
 public:
  PermissionAnswer answer(RecordedSound sound) override {
    return sound == RecordedSound::microphone ? microphone.load() : applications.load();
  }
  void openSoundSettings() override { ++settingsOpened; }

  std::atomic<PermissionAnswer> microphone{PermissionAnswer::allowed};
  std::atomic<PermissionAnswer> applications{PermissionAnswer::allowed};
  std::atomic<int> settingsOpened{0};
};

}  // namespace tolva::Platform
