#include "Platform/RecordingPermissions/LinuxRecordingPermissions.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "StandInPermissionStore.hpp"
#include "Support/PrivateSession.hpp"

using tolva::Platform::LinuxRecordingPermissions;
using tolva::Platform::PermissionAnswer;
using tolva::Platform::RecordedSound;

TEST(PortalPermissionsTest, InsideASandboxThePermissionStoreAnswersForTheMicrophone) {
  PrivateSession session("tolva-portal");
  unsetenv("PIPEWIRE_REMOTE");
  unsetenv("PIPEWIRE_RUNTIME_DIR");
  const auto info = session.root() / "flatpak-info";
  const std::string ours = "[Application]\nname=org.example.Tolva\nruntime=runtime/org.example.Platform\n";
  struct Case {
    const char* name;
    std::string info;
    std::optional<StandInPermissionStore::Answers> stored;
    PermissionAnswer expected;
  } cases[] = {
      {"allowed", ours, StandInPermissionStore::Answers{{"org.example.Tolva", {"yes"}}}, PermissionAnswer::allowed},
      {"refused beside another's yes",
       ours,
       StandInPermissionStore::Answers{{"org.example.Other", {"yes"}}, {"org.example.Tolva", {"no"}}},
       PermissionAnswer::denied},
      {"only another application answered", ours, StandInPermissionStore::Answers{{"org.example.Other", {"no"}}},
       PermissionAnswer::notAsked},
      {"an answer we do not know", ours, StandInPermissionStore::Answers{{"org.example.Tolva", {"ask"}}},
       PermissionAnswer::notAsked},
      {"the table was never written", ours, std::nullopt, PermissionAnswer::notAsked},
      {"a name outside the application section",
       "[Instance]\nname=org.example.Tolva\n",
       StandInPermissionStore::Answers{{"org.example.Tolva", {"yes"}}},
       PermissionAnswer::notAsked},
  };
  for (const auto& c : cases) {
    std::ofstream(info) << c.info;
    StandInPermissionStore store(session.busAddress(), c.stored);
    LinuxRecordingPermissions permissions({info, session.busAddress(), std::nullopt});
    EXPECT_EQ(permissions.answer(RecordedSound::microphone), c.expected) << c.name;
  }

  std::ofstream(info) << ours;
  LinuxRecordingPermissions permissions({info, session.busAddress(), std::nullopt});
  // No store on the bus: nothing was asked.
  EXPECT_EQ(permissions.answer(RecordedSound::microphone), PermissionAnswer::notAsked);
  // The applications' sound still comes from PipeWire, absent here.
  EXPECT_EQ(permissions.answer(RecordedSound::applications), PermissionAnswer::noSoundService);
}
