#include "Expectations.hpp"
#include "Vault/RecoveryKey.hpp"
#include "Vault/RecoveryKeyError.hpp"

#include <regex>

using namespace tolva::Vault;

namespace {

TEST(RecoveryKeyTest, TextIsEightGroupsOfFourAndReadsBackToTheSeed) {
  for (int i = 0; i < 20; ++i) {
    const auto key = LibraryKey::generate();
    const auto text = RecoveryKey::text(key);
    EXPECT_TRUE(std::regex_match(text, std::regex("([A-HJ-NP-Z2-9]{4}-){7}[A-HJ-NP-Z2-9]{4}"))) << text;
    EXPECT_EQ(RecoveryKey::libraryKey(text), key);
  }
}

TEST(RecoveryKeyTest, SymbolsTakeFiveBitsMostSignificantFirst) {
  Bytes seed(18, 0);
  seed[0] = 0xFF;  // 11111 111|00 …: symbols 31, 28
  EXPECT_EQ(RecoveryKey::text(LibraryKey(seed)).substr(0, 4), "96AA");
  seed[0] = 0x08;  // 00001 000|00 …: symbols 1, 0
  seed[1] = 0x20;  // … 00|10000 0: symbols 16, …
  EXPECT_EQ(RecoveryKey::text(LibraryKey(seed)).substr(0, 4), "BASA");
}

TEST(RecoveryKeyTest, ReadingIgnoresCaseSeparatorsAndSymbols) {
  const auto key = LibraryKey::generate();
  const auto text = RecoveryKey::text(key);
  std::string bare, lower, spaced, lines, dotted, decorated;
  for (char c : text) {
    if (c == '-') {
      spaced += ' ';
      lines += "\r\n";
      dotted += '.';
      decorated += "🔑";
      continue;
    }
    bare += c;
    lower += static_cast<char>(std::tolower(c));
    spaced += c;
    lines += c;
    dotted += c;
    decorated += c;
  }
  for (const auto& variant : {bare, lower, spaced, lines, dotted, decorated, "  " + text + " \n", "/" + text + "/"})
    EXPECT_EQ(RecoveryKey::libraryKey(variant), key) << variant;
}

TEST(RecoveryKeyTest, RefusalsComeInOrderWithTheirPayloads) {
  const auto text = RecoveryKey::text(LibraryKey::generate());
  const std::pair<std::string, RecoveryKeyError> cases[] = {
      {"ABCD-1", RecoveryKeyError::invalidCharacter(5)},
      {"O" + text, RecoveryKeyError::invalidCharacter(1)},
      {"0", RecoveryKeyError::invalidCharacter(1)},
      {"AB-i", RecoveryKeyError::invalidCharacter(3)},
      {"AB o", RecoveryKeyError::invalidCharacter(3)},
      {"é" + text, RecoveryKeyError::invalidCharacter(1)},
      {text.substr(0, 38) + "1", RecoveryKeyError::invalidCharacter(32)},
      {"", RecoveryKeyError::wrongLength(0)},
      {"-- --", RecoveryKeyError::wrongLength(0)},
      {text.substr(1), RecoveryKeyError::wrongLength(31)},
      {text + "A", RecoveryKeyError::wrongLength(33)},
      {text + text, RecoveryKeyError::wrongLength(64)},
  };
  for (const auto& [typed, expected] : cases)
    EXPECT_TRUE(throwsError([&, &typed = typed] { RecoveryKey::libraryKey(typed); }, expected)) << typed;
}

TEST(RecoveryKeyTest, AnySingleChangedSymbolIsMistyped) {
  const auto text = RecoveryKey::text(LibraryKey::generate());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-') continue;
    auto typo = text;
    typo[i] = text[i] == 'A' ? 'B' : 'A';
    EXPECT_TRUE(throwsError([&] { RecoveryKey::libraryKey(typo); }, RecoveryKeyError::mistyped())) << typo;
  }
}

}  // namespace
