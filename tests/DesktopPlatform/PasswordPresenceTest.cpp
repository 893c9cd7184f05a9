#include "DesktopPlatform/PasswordPresence.hpp"

#include "TolvaCore/ManualClock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tolva::DesktopPlatform {
namespace {

using namespace std::chrono_literals;
using PlatformPamAuthentication::PasswordVerdict;
namespace status = PlatformSecureStore::AuthenticationStatus;

// A check that knows one password, and remembers what it was given.
struct KnownPassword {
  std::vector<std::string> seen;
  PasswordPresence::Check check() {
    return [this](std::string& password) {
      seen.push_back(password);
      return password == "correct horse" ? PasswordVerdict::accepted : PasswordVerdict::rejected;
    };
  }
};

TEST(PasswordPresenceTest, APassedCheckGrantsOnePresenceWithinTheGrace) {
  struct Case {
    const char* name;
    std::vector<std::string> typed;  // in order, before the reads
    std::chrono::seconds wait;
    std::vector<std::int32_t> reads;
  };
  const Case cases[] = {
      {"nothing typed", {}, 0s, {status::notInteractive}},
      {"right password", {"correct horse"}, 0s, {status::success, status::notInteractive}},
      {"wrong password", {"wrong"}, 0s, {status::notInteractive}},
      {"a wrong one after the right one takes the grant back", {"correct horse", "wrong"}, 0s,
       {status::notInteractive}},
      {"read at the end of the grace", {"correct horse"}, 60s, {status::success}},
      {"read after the grace", {"correct horse"}, 61s, {status::notInteractive}},
  };
  for (const auto& c : cases) {
    KnownPassword known;
    auto clock = std::make_shared<TolvaCore::ManualClock>();
    PasswordPresence presence(known.check(), clock, 60s);
    EXPECT_EQ(presence.canAuthenticate(), status::success) << c.name;
    for (auto typed : c.typed) {
      presence.confirm(typed);
      EXPECT_TRUE(typed.empty()) << c.name << ": the password is wiped";
    }
    clock->advance(c.wait);
    for (const auto expected : c.reads)
      EXPECT_EQ(presence.authenticate("Unlock your recordings and transcripts"), expected) << c.name;
    EXPECT_EQ(known.seen, c.typed) << c.name;
  }
}

TEST(PasswordPresenceTest, TheLockScreensCheckAnswersTheVerdictAndGrants) {
  using Verdict = SettingsUI::LockScreenModel::Verdict;
  auto presence = std::make_shared<PasswordPresence>([](std::string& password) {
    if (password == "no pam") return PasswordVerdict::unavailable;
    return password == "correct horse" ? PasswordVerdict::accepted : PasswordVerdict::rejected;
  });
  const auto check = presence->lockScreenCheck();
  std::string wrong = "wrong", unavailable = "no pam", right = "correct horse";
  EXPECT_EQ(check(wrong), Verdict::rejected);
  EXPECT_EQ(check(unavailable), Verdict::unavailable);
  EXPECT_EQ(presence->authenticate("reason"), status::notInteractive);
  EXPECT_EQ(check(right), Verdict::accepted);
  EXPECT_TRUE(right.empty());
  EXPECT_EQ(presence->authenticate("reason"), status::success);
}

}  // namespace
}  // namespace tolva::DesktopPlatform
