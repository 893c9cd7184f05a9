#include "Platform/RecordingPermissions/LinuxRecordingPermissions.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlatformAudioHost/PrivatePipeWire.hpp"
#include "Support/PrivateSession.hpp"

using tolva::Platform::LinuxRecordingPermissions;
using tolva::Platform::PermissionAnswer;
using tolva::Platform::RecordedSound;

namespace {

struct Answers {
  PermissionAnswer microphone, applications;
  bool operator==(const Answers&) const = default;
};

// Outside a sandbox: the info file is nowhere.
Answers answersOutsideSandbox() {
  LinuxRecordingPermissions permissions({"/nonexistent/tolva-sandbox-info", std::nullopt, std::nullopt});
  return {permissions.answer(RecordedSound::microphone), permissions.answer(RecordedSound::applications)};
}

// Asks from a child process that, when we are root, runs as nobody: root
// passes every file mode, so only an ordinary user meets the refusal.
Answers answersAsOrdinaryUser() {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(255);
    const auto answers = answersOutsideSandbox();
    _exit(int(answers.microphone) * 16 + int(answers.applications));
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) throw std::runtime_error("the asking child failed");
  return {PermissionAnswer(WEXITSTATUS(status) / 16), PermissionAnswer(WEXITSTATUS(status) % 16)};
}

}  // namespace

TEST(PipeWirePermissionsTest, ASessionThatLetsUsInAllowsBothSoundsAndItsClosedSocketDeniesThem) {
  if (!PrivatePipeWire::available()) GTEST_SKIP() << "PipeWire is not installed";
  PrivatePipeWire pipeWire;
  EXPECT_EQ(answersOutsideSandbox(), (Answers{PermissionAnswer::allowed, PermissionAnswer::allowed}));

  const auto socket = pipeWire.root() / "run" / "pipewire-0";
  ASSERT_EQ(chmod(socket.c_str(), 0), 0);
  EXPECT_EQ(answersAsOrdinaryUser(), (Answers{PermissionAnswer::denied, PermissionAnswer::denied}));
}

TEST(PipeWirePermissionsTest, ADaemonWithNoOutputsOrStreamsGivesNoApplicationSound) {
  if (!PrivatePipeWire::available()) GTEST_SKIP() << "PipeWire is not installed";
  PrivateSession session("tolva-bare-pipewire");
  unsetenv("PIPEWIRE_REMOTE");
  unsetenv("PIPEWIRE_RUNTIME_DIR");
  // No session manager: the daemon's drivers only, no sink and nothing playing.
  session.startService({"pipewire"});
  PrivateSession::waitFor(session.runtime() / "pipewire-0", "pipewire");
  EXPECT_EQ(answersOutsideSandbox(), (Answers{PermissionAnswer::allowed, PermissionAnswer::denied}));
}

TEST(PipeWirePermissionsTest, WithoutADaemonThereIsNoSoundService) {
  PrivateSession session("tolva-no-pipewire");
  unsetenv("PIPEWIRE_REMOTE");
  unsetenv("PIPEWIRE_RUNTIME_DIR");
  EXPECT_EQ(answersOutsideSandbox(),
            (Answers{PermissionAnswer::noSoundService, PermissionAnswer::noSoundService}));
}
