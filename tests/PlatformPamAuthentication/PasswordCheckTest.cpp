#include "Platform/PamAuthentication/PasswordCheck.hpp"
#include "Support/Sanitizers.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolva::PlatformPamAuthentication {
namespace {

namespace fs = std::filesystem;
constexpr const char* wrapperLibrary = "/usr/lib/x86_64-linux-gnu/libpam_wrapper.so";
constexpr const char* matrixModule = "/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so";

// Run inside a child started with pam_wrapper preloaded: reads the password
// from standard input, checks it and prints the verdict.
TEST(PamProbe, ChecksThePasswordOnStandardInput) {
  if (!std::getenv("TOLVA_PAM_PROBE")) GTEST_SKIP() << "only run by the PAM conversation tests";
  std::string password;
  std::getline(std::cin, password);
  const auto verdict = checkOwnPassword(password);
  std::cout << "verdict=" << static_cast<int>(verdict) << " kept=" << password.size() << std::endl;
}

class PamConversation : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(wrapperLibrary) || !fs::exists(matrixModule)) GTEST_SKIP() << "pam_wrapper is not installed";
    if (underAddressSanitizer)
      GTEST_SKIP() << "pam_wrapper loads PAM with RTLD_DEEPBIND, which AddressSanitizer cannot run";
    folder = fs::temp_directory_path() / ("tolva-pam-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "services");
    const passwd* me = ::getpwuid(::geteuid());
    ASSERT_NE(me, nullptr);
    std::ofstream(folder / "passdb") << me->pw_name << ":correct horse:tolva\n";
  }
  void TearDown() override { fs::remove_all(folder); }

  void installService() {
    std::ofstream(folder / "services" / "tolva")
        << "auth required " << matrixModule << " passdb=" << (folder / "passdb").string() << "\n"
        << "account required " << matrixModule << " passdb=" << (folder / "passdb").string() << "\n";
  }

  // Starts this test binary again as the probe, under pam_wrapper, and
  // stops it by its process id once it has answered.
  std::string probe(const std::string& password) {
    int input[2], output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(input[0], 0);
      ::dup2(output[1], 1);
      ::close(input[1]);
      ::close(output[0]);
      ::setenv("LD_PRELOAD", wrapperLibrary, 1);
      ::setenv("PAM_WRAPPER", "1", 1);
      ::setenv("PAM_WRAPPER_SERVICE_DIR", (folder / "services").c_str(), 1);
      ::setenv("TOLVA_PAM_PROBE", "1", 1);
      ::execl("/proc/self/exe", "probe", "--gtest_filter=PamProbe.*", "--gtest_brief=1", nullptr);
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    const auto line = password + "\n";
    (void)!::write(input[1], line.data(), line.size());
    ::close(input[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto at = text.find("verdict=");
    return at == std::string::npos ? text : text.substr(at, text.find('\n', at) - at);
  }

  fs::path folder;
};

TEST_F(PamConversation, RightWrongAndMissingService) {
  installService();
  const auto accepted = "verdict=" + std::to_string(static_cast<int>(PasswordVerdict::accepted)) + " kept=0";
  const auto rejected = "verdict=" + std::to_string(static_cast<int>(PasswordVerdict::rejected)) + " kept=0";
  EXPECT_EQ(probe("correct horse"), accepted);
  EXPECT_EQ(probe("correct horse "), rejected);
  EXPECT_EQ(probe("wrong"), rejected);
  EXPECT_EQ(probe(""), rejected);

  fs::remove(folder / "services" / "tolva");
  EXPECT_EQ(probe("correct horse"),
            "verdict=" + std::to_string(static_cast<int>(PasswordVerdict::unavailable)) + " kept=0");
}

TEST(PasswordCheck, WipesThePasswordWhateverTheOutcome) {
  std::string empty;
  EXPECT_EQ(checkOwnPassword(empty), PasswordVerdict::rejected);
  std::string withNul("ab\0cd", 5);
  EXPECT_EQ(checkOwnPassword(withNul), PasswordVerdict::rejected);
  EXPECT_TRUE(withNul.empty());
  std::string secret = "something long enough to live on the heap, not inline";
  wipe(secret);
  EXPECT_TRUE(secret.empty());
}

}  // namespace
}  // namespace tolva::PlatformPamAuthentication
