#include "Tolva/InstanceFolder.hpp"
#include "Tolva/SingleInstance.hpp"

#include "OtherUser.hpp"
#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaProcess.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <thread>

using namespace tolva::Tolva;
namespace fs = std::filesystem;

namespace {

class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override { preparePrivateFolder(folder); }

  // A raw client of the socket that sends `request` and returns what came
  // back before the first instance closed the connection.
  static std::optional<std::string> exchange(const fs::path& socketPath, const std::string& request) {
    const int socket = connectTo(socketPath);
    if (socket < 0) return std::nullopt;
    std::string answer;
    if (write(socket, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
      char buffer[64];
      for (ssize_t got; (got = read(socket, buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
    }
    close(socket);
    return answer;
  }

  TempFolder runtime;
  fs::path folder = runtime.path() / std::string(applicationIdentifier);
};

TEST_F(SingleInstanceTest, TheFirstListensOnAPrivateSocketAndLaterOnesDoNot) {
  SingleInstance first(folder);
  ASSERT_TRUE(first.isFirst());
  struct stat status {};
  ASSERT_EQ(lstat(first.socketPath().c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

  SingleInstance later(folder);
  EXPECT_FALSE(later.isFirst());
}

TEST_F(SingleInstanceTest, ALaterLaunchRaisesTheFirstAndEnds) {
  SingleInstance first(folder);
  int raised = 0;
  QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });
  QProcess later;
  startTolva(later, runtime.path());
  ASSERT_TRUE(processEventsUntil([&] { return later.state() == QProcess::NotRunning; }));
  EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
  EXPECT_EQ(raised, 1);
  // It drew no window of its own.
  EXPECT_FALSE(fs::exists(folder / "main-window.png"));
}

TEST_F(SingleInstanceTest, ALaterLaunchWithFilesHandsThemToTheFirst) {
  SingleInstance first(folder);
  QStringList opened;
  QObject::connect(&first, &SingleInstance::filesOpened, [&](const QStringList& files) { opened = files; });
  QProcess later;
  later.setWorkingDirectory(QString::fromStdString(runtime.path().string()));
  startTolva(later, runtime.path(), {}, {"Intake.m4a", "/tmp/Follow up.wav"});
  ASSERT_TRUE(processEventsUntil([&] { return later.state() == QProcess::NotRunning; }));
  EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
  EXPECT_EQ(opened, (QStringList{QString::fromStdString((runtime.path() / "Intake.m4a").string()), "/tmp/Follow up.wav"}));
}

TEST_F(SingleInstanceTest, ALeftoverSocketOfACrashedInstanceDoesNotKeepTheNextOut) {
  // A crashed first instance leaves its socket file; the kernel drops its lock.
  const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, (folder / "instance").c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(stale);
  SingleInstance next(folder);
  EXPECT_TRUE(next.isFirst());
  std::optional<std::string> answer;
  std::thread client([&] { answer = exchange(next.socketPath(), "raise\n"); });
  ASSERT_TRUE(processEventsUntil([&] { return answer.has_value(); }));
  client.join();
  EXPECT_EQ(*answer, "ok\n");
}

TEST_F(SingleInstanceTest, RequestsOtherThanRaiseAreDropped) {
  SingleInstance first(folder);
  int raised = 0;
  QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });
  for (const std::string& request : {std::string("quit\n"), std::string(200, 'x'), std::string("raise and more\n")}) {
    std::optional<std::string> answer;
    std::thread client([&] { answer = exchange(first.socketPath(), request); });
    ASSERT_TRUE(processEventsUntil([&] { return answer.has_value(); })) << request;
    client.join();
    EXPECT_EQ(*answer, "") << request;
  }
  EXPECT_EQ(raised, 0);
}

TEST_F(SingleInstanceTest, ALaterLaunchHandsItsFilesOverInOrderBeforeTheRaise) {
  SingleInstance first(folder);
  std::vector<std::string> events;
  QObject::connect(&first, &SingleInstance::filesOpened, [&](const QStringList& files) {
    for (const auto& file : files) events.push_back("open " + file.toStdString());
  });
  QObject::connect(&first, &SingleInstance::raiseRequested, [&] { events.push_back("raise"); });
  const QStringList files{"/home/dana/Intake 1.m4a", "/tmp/odd\nname%20.wav", "/tmp/ünï.mov"};
  SingleInstance later(folder);
  bool answered = false;
  std::thread client([&] { answered = later.askFirstToRaise(std::chrono::seconds(5), files); });
  ASSERT_TRUE(processEventsUntil([&] { return events.size() == 4; }));
  client.join();
  EXPECT_TRUE(answered);
  EXPECT_EQ(events, (std::vector<std::string>{"open /home/dana/Intake 1.m4a", "open /tmp/odd\nname%20.wav",
                                              "open /tmp/ünï.mov", "raise"}));

  // Only local files are taken; anything else ends the request unanswered.
  int raised = 0;
  QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });
  for (const std::string& request : {std::string("open https://example.org/a.wav\nraise\n"),
                                     std::string("open notaurl\nraise\n")}) {
    std::optional<std::string> answer;
    std::thread refused([&] { answer = exchange(first.socketPath(), request); });
    ASSERT_TRUE(processEventsUntil([&] { return answer.has_value(); })) << request;
    refused.join();
    EXPECT_EQ(*answer, "") << request;
  }
  EXPECT_EQ(raised, 0);
}

TEST_F(SingleInstanceTest, AnotherUserIsRefusedEvenWhenTheSocketIsOpenToThem) {
  if (!canBecomeAnotherUser()) GTEST_SKIP() << "switching users needs root";
  SingleInstance first(folder);
  int raised = 0;
  QObject::connect(&first, &SingleInstance::raiseRequested, [&] { ++raised; });
  // The folder and socket modes keep other users out; open them to see that
  // the first instance's own check of the peer refuses them too.
  fs::permissions(runtime.path(), fs::perms(0711));
  fs::permissions(folder, fs::perms(0711));
  fs::permissions(first.socketPath(), fs::perms(0666));
  const auto socketPath = first.socketPath();
  const pid_t child = startAsNobody([&] {
    const int socket = connectTo(socketPath);
    if (socket < 0) return 2;
    if (write(socket, "raise\n", 6) != 6) return 0;  // cut off already
    char buffer[8];
    return read(socket, buffer, sizeof buffer) > 0 ? 1 : 0;
  });
  int status = -1;
  ASSERT_TRUE(processEventsUntil([&] { return waitpid(child, &status, WNOHANG) == child; }));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not connect, 1: was answered";
  processEventsFor(50);
  EXPECT_EQ(raised, 0);
}

TEST_F(SingleInstanceTest, TheNextLaunchIsFirstOnceTheFirstHasEnded) {
  { SingleInstance first(folder); }
  SingleInstance next(folder);
  EXPECT_TRUE(next.isFirst());
}

}  // namespace
