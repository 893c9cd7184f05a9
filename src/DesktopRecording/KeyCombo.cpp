#include "DesktopRecording/KeyCombo.hpp"

#include <algorithm>

namespace tolva::DesktopRecording {

const std::vector<KeyCombo::NamedKey>& KeyCombo::keyTable() {
  // Built once on first use; sorted by key code for the lookup.
  static const std::vector<NamedKey> table = [] {
    std::vector<NamedKey> keys{
        {0x00, "A"}, {0x01, "S"}, {0x02, "D"}, {0x03, "F"}, {0x04, "H"}, {0x05, "G"}, {0x06, "Z"}, {0x07, "X"},
        {0x08, "C"}, {0x09, "V"}, {0x0B, "B"}, {0x0C, "Q"}, {0x0D, "W"}, {0x0E, "E"}, {0x0F, "R"}, {0x10, "Y"},
        {0x11, "T"}, {0x12, "1"}, {0x13, "2"}, {0x14, "3"}, {0x15, "4"}, {0x16, "6"}, {0x17, "5"}, {0x18, "="},
        {0x19, "9"}, {0x1A, "7"}, {0x1B, "-"}, {0x1C, "8"}, {0x1D, "0"}, {0x1E, "]"}, {0x1F, "O"}, {0x20, "U"},
        {0x21, "["}, {0x22, "I"}, {0x23, "P"}, {0x24, "↩"}, {0x25, "L"}, {0x26, "J"}, {0x27, "'"}, {0x28, "K"},
        {0x29, ";"}, {0x2A, "\\"}, {0x2B, ","}, {0x2C, "/"}, {0x2D, "N"}, {0x2E, "M"}, {0x2F, "."}, {0x30, "⇥"},
        {0x31, "Space"}, {0x32, "`"}, {0x33, "⌫"}, {0x35, "⎋"}, {0x40, "F17"}, {0x4F, "F18"}, {0x50, "F19"},
        {0x5A, "F20"}, {0x60, "F5"}, {0x61, "F6"}, {0x62, "F7"}, {0x63, "F3"}, {0x64, "F8"}, {0x65, "F9"},
        {0x67, "F11"}, {0x69, "F13"}, {0x6A, "F16"}, {0x6B, "F14"}, {0x6D, "F10"}, {0x6F, "F12"}, {0x71, "F15"},
        {0x73, "↖"}, {0x74, "⇞"}, {0x75, "⌦"}, {0x76, "F4"}, {0x77, "↘"}, {0x78, "F2"}, {0x79, "⇟"},
        {0x7A, "F1"}, {0x7B, "←"}, {0x7C, "→"}, {0x7D, "↓"}, {0x7E, "↑"},
    };
    std::ranges::sort(keys, {}, &NamedKey::keyCode);
    return keys;
  }();
  return table;
}

std::optional<std::string_view> KeyCombo::keyName(std::uint16_t keyCode) {
  const auto& table = keyTable();
  const auto found = std::ranges::lower_bound(table, keyCode, {}, &NamedKey::keyCode);
  if (found == table.end() || found->keyCode != keyCode) return std::nullopt;
  return found->name;
}

TolvaCore::Json KeyCombo::toJson() const {
  TolvaCore::Json json = TolvaCore::Json::object();
  TolvaCore::put(json, "keyCode", keyCode);
  TolvaCore::put(json, "modifiers", modifiers);
  return json;
}

KeyCombo KeyCombo::fromJson(const TolvaCore::Json& json) {
  return {TolvaCore::required<std::uint16_t>(json, "keyCode"), TolvaCore::required<std::uint8_t>(json, "modifiers")};
}

}  // namespace tolva::DesktopRecording
