#include "SyncUI/RecoveryKeyEntry.hpp"

#include <gtest/gtest.h>

using namespace tolva::SyncUI;
using Problem = RecoveryKeyEntry::Problem;

namespace {

const std::string key = "K7PQM2XD9RTH4WNBC8FJV3LSY6GEZA5U";

Problem wrongLength(int count) { return {Problem::Kind::wrongLength, count, 0, {}}; }
Problem notInAnyKey(int position, std::string character) {
  return {Problem::Kind::notInAnyKey, 0, position, std::move(character)};
}

TEST(RecoveryKeyEntry, TypedOrPastedFormsNormaliseToTheSameKey) {
  const char* forms[] = {
      "k7pq m2xd 9rth 4wnb c8fj v3ls y6ge za5u",
      "K7PQ-M2XD-9RTH-4WNB-C8FJ-V3LS-Y6GE-ZA5U\n",
      " K7PQ.M2XD_9RTH+4WNB=C8FJ$V3LS^Y6GE😀ZA5U ",
  };
  for (const char* form : forms) {
    const RecoveryKeyEntry entry(form);
    EXPECT_EQ(entry.text(), "K7PQ-M2XD-9RTH-4WNB-C8FJ-V3LS-Y6GE-ZA5U") << form;
    EXPECT_EQ(entry.completeKey(), key);
    EXPECT_EQ(entry.problem(), std::nullopt);
  }
}

TEST(RecoveryKeyEntry, ReadingBackTheGroupedTextKeepsTheCharacters) {
  for (std::size_t count = 0; count <= 40; ++count) {
    const RecoveryKeyEntry entry((key + key).substr(0, count));
    EXPECT_EQ(RecoveryKeyEntry(entry.text()), entry) << count;
  }
  EXPECT_EQ(RecoveryKeyEntry("ABCDE").text(), "ABCD-E");
  EXPECT_EQ(RecoveryKeyEntry("").text(), "");
}

TEST(RecoveryKeyEntry, ProblemsFullAndWhileTyping) {
  struct Case {
    std::string typed;
    std::optional<Problem> problem;
    std::optional<Problem> whileTyping;
  };
  const Case cases[] = {
      {"", wrongLength(0), std::nullopt},
      {key.substr(0, 31), wrongLength(31), std::nullopt},
      {key + "A", wrongLength(33), wrongLength(33)},
      {key + key.substr(0, 13), wrongLength(40), wrongLength(40)},  // 45 kept as 40
      {"O", notInAnyKey(1, "O"), notInAnyKey(1, "O")},
      {"0", notInAnyKey(1, "0"), notInAnyKey(1, "0")},
      {key.substr(0, 6) + "1" + key.substr(7), notInAnyKey(7, "1"), notInAnyKey(7, "1")},
      {key + "I" + "ABC", notInAnyKey(33, "I"), notInAnyKey(33, "I")},  // the character before the length
      {" -o", notInAnyKey(1, "O"), notInAnyKey(1, "O")},                // dropped characters do not count
      {"é", notInAnyKey(1, "É"), notInAnyKey(1, "É")},
  };
  for (const auto& c : cases) {
    const RecoveryKeyEntry entry(c.typed);
    EXPECT_EQ(entry.problem(), c.problem) << c.typed;
    EXPECT_EQ(entry.problemWhileTyping(), c.whileTyping) << c.typed;
    EXPECT_EQ(entry.completeKey(), std::nullopt) << c.typed;
  }
  EXPECT_EQ(RecoveryKeyEntry("ß").text(), "SS");
  EXPECT_EQ(RecoveryKeyEntry(key + key).characters().size(), 40u);
}

}  // namespace
