#include "Support/EventLoop.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaProcess.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <regex>

namespace fs = std::filesystem;

namespace {

// An X server of the test's own on a free display number, stopped by its
// process id.
class PrivateXServer {
 public:
  PrivateXServer() {
    for (int number = 90; number < 190; ++number) {
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
          fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
        continue;
      display_ = ":" + QString::number(number);
      server_.start("Xvfb", {display_, "-nolisten", "tcp", "-screen", "0", "1600x1000x24"});
      if (!server_.waitForStarted(5000)) break;
      if (processEventsUntil([&] {
            return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) || server_.state() == QProcess::NotRunning;
          }) &&
          server_.state() == QProcess::Running)
        return;
      stop();  // another server took the number first
    }
    display_.clear();
  }
  ~PrivateXServer() { stop(); }

  const QString& display() const { return display_; }

 private:
  void stop() {
    if (server_.state() == QProcess::NotRunning) return;
    kill(static_cast<pid_t>(server_.processId()), SIGTERM);
    server_.waitForFinished(5000);
  }

  QProcess server_;
  QString display_;
};

// The output of an X11 utility run against `display`.
std::string ask(const char* tool, const QString& display, QStringList arguments) {
  QProcess process;
  process.start(tool, QStringList{"-display", display} + arguments);
  process.waitForFinished(10'000);
  return process.readAllStandardOutput().toStdString();
}

class DesktopLaunchTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::permissions(runtime.path(), fs::perms::owner_all);
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb could not be started";
    // The sound server of the test's own runtime folder, which the recorder joins.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.path().string()));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QString::fromStdString(runtime.path().string()) + "/no-bus");
    sound.setProcessEnvironment(environment);
    sound.start("pipewire", {});
    ASSERT_TRUE(processEventsUntil([&] {
      return fs::exists(runtime.path() / "pipewire-0") || sound.state() == QProcess::NotRunning;
    }));
    ASSERT_EQ(sound.state(), QProcess::Running) << "pipewire could not be started";
  }
  void TearDown() override {
    for (auto* process : {&first, &sound})
      if (process->state() != QProcess::NotRunning) {
        kill(static_cast<pid_t>(process->processId()), SIGTERM);
        process->waitForFinished(5000);
      }
  }

  PrivateXServer x;
  TempFolder runtime;
  QProcess sound;
  QProcess first;
};

TEST_F(DesktopLaunchTest, OpensTheMainWindowAndALaterLaunchLeavesItTheOnlyOne) {
  startTolva(first, runtime.path(), x.display());
  std::string info;
  ASSERT_TRUE(processEventsUntil([&] {
    info = ask("xwininfo", x.display(), {"-name", "Tolva"});
    return info.find("Map State: IsViewable") != std::string::npos || first.state() == QProcess::NotRunning;
  }));
  ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
  EXPECT_NE(info.find("Width: 1180\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 760\n"), std::string::npos) << info;
  const auto hints = ask("xprop", x.display(), {"-name", "Tolva", "WM_NORMAL_HINTS", "_NET_WM_NAME"});
  EXPECT_NE(hints.find("program specified minimum size: 880 by 560"), std::string::npos) << hints;
  EXPECT_NE(hints.find("_NET_WM_NAME(UTF8_STRING) = \"Tolva\""), std::string::npos) << hints;

  QProcess later;
  startTolva(later, runtime.path(), x.display());
  ASSERT_TRUE(later.waitForFinished(15'000));
  EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  const auto tree = ask("xwininfo", x.display(), {"-root", "-tree"});
  const std::regex window(R"(\("tolva" "Tolva"\))");  // the class of an application window
  EXPECT_EQ(std::distance(std::sregex_iterator(tree.begin(), tree.end(), window), std::sregex_iterator()), 1) << tree;
}

}  // namespace
