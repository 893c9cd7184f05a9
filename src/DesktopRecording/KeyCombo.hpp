#pragma once
#include "TolvaCore/Json.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tolva::DesktopRecording {

// A key with its modifiers, in the stored numbering: `keyCode` is the
// virtual key code the settings keep (ANSI layout positions, "A" is 0,
// "Return" 0x24), whatever keyboard the desktop has.
struct KeyCombo {
  // Modifier bits.
  static constexpr std::uint8_t control = 1, option = 2, shift = 4, command = 8;

  std::uint16_t keyCode = 0;
  std::uint8_t modifiers = 0;

  // The key code in the low 16 bits, the modifiers in the next 8.
  std::uint32_t packed() const { return std::uint32_t(keyCode) | std::uint32_t(modifiers) << 16; }
  static KeyCombo unpacked(std::uint32_t packed) { return {std::uint16_t(packed & 0xFFFF), std::uint8_t(packed >> 16)}; }

  // The key's name from the fixed table of 81 keys ("A", "5", "=", "Space",
  // "F12", "↩"), or none for a code outside it.
  static std::optional<std::string_view> keyName(std::uint16_t keyCode);
  // Every key of the table with its name and X keysym, in ascending key code.
  struct NamedKey {
    std::uint16_t keyCode;
    std::string_view name;
    std::uint32_t keysym;
  };
  static const std::vector<NamedKey>& keyTable();
  static std::optional<NamedKey> key(std::uint16_t keyCode);

  TolvaCore::Json toJson() const;
  static KeyCombo fromJson(const TolvaCore::Json& json);
  bool operator==(const KeyCombo&) const = default;
};

}  // namespace tolva::DesktopRecording
