#include "DesktopRecording/KeyCombo.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace tolva::DesktopRecording {
namespace {

TEST(KeyComboTest, TheKeyTableNamesEightyOneKeysOnce) {
  const auto& table = KeyCombo::keyTable();
  EXPECT_EQ(table.size(), 81u);
  std::set<std::uint16_t> codes;
  std::set<std::string_view> names;
  for (const auto& key : table) {
    codes.insert(key.keyCode);
    names.insert(key.name);
  }
  EXPECT_EQ(codes.size(), 81u);
  EXPECT_EQ(names.size(), 81u);
}

TEST(KeyComboTest, KeysAreNamedByTheirPosition) {
  const std::vector<std::pair<std::uint16_t, std::optional<std::string_view>>> table{
      {0x00, "A"},   {0x01, "S"},  {0x06, "Z"},     {0x0B, "B"},  {0x10, "Y"},   {0x2E, "M"},  {0x1D, "0"},
      {0x12, "1"},   {0x17, "5"},  {0x16, "6"},     {0x19, "9"},  {0x18, "="},   {0x1B, "-"},  {0x21, "["},
      {0x1E, "]"},   {0x27, "'"},  {0x29, ";"},     {0x2A, "\\"}, {0x2B, ","},   {0x2C, "/"},  {0x2F, "."},
      {0x32, "`"},   {0x31, "Space"}, {0x7A, "F1"}, {0x78, "F2"}, {0x63, "F3"},  {0x76, "F4"}, {0x6F, "F12"},
      {0x69, "F13"}, {0x5A, "F20"}, {0x24, "↩"},    {0x30, "⇥"},  {0x33, "⌫"},   {0x35, "⎋"},  {0x75, "⌦"},
      {0x73, "↖"},   {0x77, "↘"},  {0x74, "⇞"},     {0x79, "⇟"},  {0x7B, "←"},   {0x7C, "→"},  {0x7D, "↓"},
      {0x7E, "↑"},   {0x0A, std::nullopt}, {0x34, std::nullopt}, {0x36, std::nullopt}, {0x7F, std::nullopt},
      {0xFFFF, std::nullopt},
  };
  for (const auto& [code, name] : table) EXPECT_EQ(KeyCombo::keyName(code), name) << "key " << code;
}

// Letters and digits carry their own lower-case keysym, function keys F1's
// onwards, so a wrong row in the table shows here.
TEST(KeyComboTest, EachKeyCarriesTheKeysymOfItsName) {
  std::set<std::uint32_t> keysyms;
  for (const auto& key : KeyCombo::keyTable()) {
    keysyms.insert(key.keysym);
    const auto& name = key.name;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
      EXPECT_EQ(key.keysym, std::uint32_t(std::tolower(name[0]))) << name;
    } else if (name.size() > 1 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
      EXPECT_EQ(key.keysym, 0xffbeu + std::uint32_t(std::stoi(std::string(name.substr(1)))) - 1) << name;
    } else if (name.size() == 1) {
      EXPECT_EQ(key.keysym, std::uint32_t(name[0])) << name;
    }
  }
  EXPECT_EQ(keysyms.size(), 81u);
  EXPECT_EQ(KeyCombo::key(0x31)->keysym, 0x20u);
  EXPECT_EQ(KeyCombo::key(0x24)->keysym, 0xff0du);
  EXPECT_EQ(KeyCombo::key(0x34), std::nullopt);
}

TEST(KeyComboTest, PackingKeepsTheCodeLowAndTheModifiersAbove) {
  const KeyCombo combo{0x2E, KeyCombo::control | KeyCombo::command};
  EXPECT_EQ(combo.packed(), 0x09002Eu);
  EXPECT_EQ(KeyCombo::unpacked(combo.packed()), combo);
  EXPECT_EQ(KeyCombo::unpacked(0xFF0000u | 0x7E).modifiers, 0xFF);
}

}  // namespace
}  // namespace tolva::DesktopRecording
