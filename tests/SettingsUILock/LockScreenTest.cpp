#include "ScreenTest/Screen.hpp"
#include "Support/Sanitizers.hpp"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tolva;
using ScreenTest::Screen;

namespace {

namespace fs = std::filesystem;
constexpr const char* wrapperLibrary = "/usr/lib/x86_64-linux-gnu/libpam_wrapper.so";
constexpr const char* matrixModule = "/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so";
constexpr const char* rightPassword = "correct horse";

// Before main: unless pam_wrapper is already loaded, write a "tolva" PAM
// service that checks against a test password database, and start this
// binary again with pam_wrapper preloaded and pointed at it.
struct UnderPamWrapper {
  UnderPamWrapper() {
    if (std::getenv("PAM_WRAPPER") || !fs::exists(wrapperLibrary) || !fs::exists(matrixModule)) return;
    const fs::path folder = fs::temp_directory_path() / ("tolva-lock-pam-" + std::to_string(::getpid()));
    fs::create_directories(folder / "services");
    const passwd* me = ::getpwuid(::geteuid());
    if (!me) return;
    std::ofstream(folder / "passdb") << me->pw_name << ":" << rightPassword << ":tolva\n";
    std::ofstream(folder / "services" / "tolva")
        << "auth required " << matrixModule << " passdb=" << (folder / "passdb").string() << "\n"
        << "account required " << matrixModule << " passdb=" << (folder / "passdb").string() << "\n";
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (std::size_t at = 0; at < all.size();) {
      const auto end = all.find('\0', at);
      args.push_back(all.substr(at, end - at));
      at = end == std::string::npos ? all.size() : end + 1;
    }
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::setenv("LD_PRELOAD", wrapperLibrary, 1);
    ::setenv("PAM_WRAPPER", "1", 1);
    ::setenv("PAM_WRAPPER_SERVICE_DIR", (folder / "services").c_str(), 1);
    ::setenv("TOLVA_LOCK_PAM_FOLDER", folder.c_str(), 1);
    ::execv("/proc/self/exe", argv.data());
    fs::remove_all(folder);  // exec failed: run without, and the tests skip
  }
} const underPamWrapper;

// Removes the PAM folder when the run under pam_wrapper ends, also when it
// only listed the tests.
struct PamFolder {
  ~PamFolder() {
    if (const char* folder = std::getenv("TOLVA_LOCK_PAM_FOLDER")) fs::remove_all(folder);
  }
} const pamFolder;

QObject* model(Screen& screen) { return screen.host().root().property("model").value<QObject*>(); }

template <class Done>
bool waitFor(Screen& screen, Done done) {
  for (int i = 0; i < 250 && !done(); ++i) screen.wait(20);
  return done();
}

class LockScreen : public testing::Test {
 protected:
  void SetUp() override {
    if (underAddressSanitizer)
      GTEST_SKIP() << "pam_wrapper loads PAM with RTLD_DEEPBIND, which AddressSanitizer cannot run";
    if (!std::getenv("TOLVA_LOCK_PAM_FOLDER")) GTEST_SKIP() << "pam_wrapper is not installed";
  }
};

TEST_F(LockScreen, WrongThenRightPasswordWithTheButtonLockedWhileChecking) {
  Screen screen("settings.lock");
  auto* lock = model(screen);
  EXPECT_FALSE(screen.item("lockMessage").isVisible());
  EXPECT_EQ(screen.text("unlockButton"), "Unlock with the passcode");
  EXPECT_EQ(screen.text("productName"), "Tolva");

  screen.type("passwordField", "wrong");
  screen.click("unlockButton");
  // Locked out while the check runs: no second check can start.
  EXPECT_TRUE(lock->property("isChecking").toBool());
  EXPECT_FALSE(screen.property("unlockButton", "enabled").toBool());
  EXPECT_FALSE(screen.property("passwordField", "enabled").toBool());
  EXPECT_TRUE(screen.property("passwordField", "text").toString().isEmpty());  // not kept on screen
  ASSERT_TRUE(waitFor(screen, [&] { return !lock->property("isChecking").toBool(); }));
  EXPECT_FALSE(lock->property("isUnlocked").toBool());
  EXPECT_TRUE(screen.item("lockMessage").isVisible());
  EXPECT_TRUE(lock->property("message").toString().startsWith("Unlocking did not succeed."));

  screen.type("passwordField", rightPassword);
  screen.click("unlockButton");
  ASSERT_TRUE(waitFor(screen, [&] { return !lock->property("isChecking").toBool(); }));
  EXPECT_TRUE(lock->property("isUnlocked").toBool());
  EXPECT_TRUE(screen.item("unlockedText").isVisible());
  EXPECT_FALSE(screen.item("unlockButton").isVisible());

  QMetaObject::invokeMethod(lock, "lock");
  screen.wait(10);
  EXPECT_TRUE(screen.item("unlockButton").isVisible());
}

TEST_F(LockScreen, StartingOverOnlyAfterConfirming) {
  Screen locked("settings.lock");
  EXPECT_FALSE(locked.item("startOverButton").isVisible());

  Screen screen("settings.lock.keyMissing");
  auto* lock = model(screen);
  EXPECT_EQ(screen.text("unlockButton"), "Check again");
  screen.click("startOverButton");
  EXPECT_TRUE(screen.item("startOver").isVisible());
  EXPECT_EQ(lock->property("startOvers").toInt(), 0);
  screen.click("startOverCancel");
  EXPECT_FALSE(screen.item("startOver").isVisible());
  EXPECT_EQ(lock->property("startOvers").toInt(), 0);
  screen.click("startOverButton");
  screen.click("startOverConfirm");
  EXPECT_EQ(lock->property("startOvers").toInt(), 1);
}

}  // namespace
