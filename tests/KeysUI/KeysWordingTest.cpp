#include "KeysUI/KeysWording.hpp"

#include <gtest/gtest.h>

#include <set>

namespace tolva::KeysUI {
namespace {

using Failure = PairingFailure::Kind;
using SyncUI::SyncFailure;

TEST(PairingFailureMessage, WordsEachFailure) {
  EXPECT_EQ(pairingFailureMessage(std::nullopt), "");
  EXPECT_EQ(pairingFailureMessage(PairingFailure(Failure::failed, SyncFailure::cancelled)),
            "That did not work. Try again in a moment.");
  EXPECT_EQ(pairingFailureMessage(PairingFailure(Failure::failed, SyncFailure::failed)),
            pairingFailureMessage(PairingFailure(Failure::failed, SyncFailure::cancelled)));
  EXPECT_EQ(pairingFailureMessage(PairingFailure(Failure::failed, SyncFailure::iCloudUnavailable)),
            "iCloud is not available. Check that you are signed in to iCloud and that iCloud is on for Tolva, then "
            "try again.");
  EXPECT_EQ(pairingFailureMessage(PairingFailure(Failure::alreadyUsed)),
            "This code has been used once already. Start again with a new code on both devices.");
  // Every case has its own sentence.
  std::set<std::string> sentences;
  for (auto kind : {Failure::unreadable, Failure::expired, Failure::notForThisRequest, Failure::alreadyUsed,
                    Failure::notThisLibrary, Failure::noKeyOnThisDevice})
    sentences.insert(pairingFailureMessage(PairingFailure(kind)));
  EXPECT_EQ(sentences.size(), 6u);
}

TEST(CodeCountdown, RoundsUpAndNeverReadsZero) {
  const std::vector<std::pair<double, std::optional<std::string>>> cases = {
      {102, "Works for 1:42 more"}, {9, "Works for 0:09 more"}, {0.5, "Works for 0:01 more"},
      {101.2, "Works for 1:42 more"}, {600, "Works for 10:00 more"}, {0, std::nullopt}, {-3, std::nullopt},
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(codeCountdown(left), text) << left;
}

TEST(PastedCode, UsableWhenMoreThanWhiteSpaceAndIdle) {
  EXPECT_TRUE(canUsePastedCode(" TOLVA-KEY1.x\n", false));
  EXPECT_FALSE(canUsePastedCode(" \t\n ", false));
  EXPECT_FALSE(canUsePastedCode("", false));
  EXPECT_FALSE(canUsePastedCode("TOLVA-KEY1.x", true));
}

TEST(RecoveryKeyRows, SplitsFromFiveGroupsOn) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"K7PQ-M2XD-9RTH-4WNB-C8FJ-V3LS-Y6GE-ZA5U", {"K7PQ-M2XD-9RTH-4WNB", "C8FJ-V3LS-Y6GE-ZA5U"}},
      {"AAAA-BBBB-CCCC-DDDD-EEEE", {"AAAA-BBBB-CCCC-DDDD", "EEEE"}},
      {"-AAAA--BBBB-CCCC-DDDD-EEEE-FFFF-", {"AAAA-BBBB-CCCC-DDDD", "EEEE-FFFF"}},
      {"AAAA--BBBB", {"AAAA--BBBB"}},
      {"K7PQM2XD9RTH", {"K7PQM2XD9RTH"}},
      {"", {""}},
  };
  for (const auto& [key, rows] : cases) EXPECT_EQ(recoveryKeyRows(key), rows) << key;
}

TEST(SpokenRecoveryKey, SpellsEveryCharacterWithTheDashes) {
  EXPECT_EQ(spokenRecoveryKey("AB-2"), "A B - 2");
  EXPECT_EQ(spokenRecoveryKey("É9"), "É 9");
  EXPECT_EQ(spokenRecoveryKey(""), "");
}

}  // namespace
}  // namespace tolva::KeysUI
