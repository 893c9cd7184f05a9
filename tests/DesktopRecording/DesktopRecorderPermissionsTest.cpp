#include "DesktopRecording/DesktopRecorder.hpp"
#include "Platform/AudioHost/SimulatedAudioHost.hpp"
#include "Platform/RecordingPermissions/SimulatedRecordingPermissions.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <gtest/gtest.h>

namespace tolva::DesktopRecording {
namespace {

using Platform::PermissionAnswer;

TEST(DesktopRecorderPermissionsTest, EachSoundTakesItsOwnAnswerAndNoSoundServiceIsRefused) {
  TempFolder folder;
  TolvaCore::ManualClock clock{TolvaCore::Date{7000}};
  Platform::SimulatedAudioHost host{clock};
  Platform::SimulatedRecordingPermissions permissions;
  DesktopRecorder recorder{host, clock, clock, folder.path(), [](const auto&, const auto&, const auto&) {}, nullptr,
                           &permissions};
  struct Case {
    PermissionAnswer microphone, applications;
    PermissionState expectedMicrophone, expectedSystemAudio;
  } cases[] = {
      {PermissionAnswer::allowed, PermissionAnswer::denied, PermissionState::allowed, PermissionState::refused},
      {PermissionAnswer::denied, PermissionAnswer::allowed, PermissionState::refused, PermissionState::allowed},
      {PermissionAnswer::notAsked, PermissionAnswer::allowed, PermissionState::notAsked, PermissionState::allowed},
      {PermissionAnswer::noSoundService, PermissionAnswer::noSoundService, PermissionState::refused,
       PermissionState::refused},
  };
  for (const auto& c : cases) {
    permissions.microphone = c.microphone;
    permissions.applications = c.applications;
    for (auto ask : {&DesktopRecorder::permission, &DesktopRecorder::requestPermission}) {
      EXPECT_EQ((recorder.*ask)(RecordingPermission::microphone), c.expectedMicrophone) << int(c.microphone);
      EXPECT_EQ((recorder.*ask)(RecordingPermission::systemAudio), c.expectedSystemAudio) << int(c.applications);
    }
  }

  recorder.openSettings(RecordingPermission::systemAudio);
  EXPECT_EQ(permissions.settingsOpened, 1);
}

}  // namespace
}  // namespace tolva::DesktopRecording
