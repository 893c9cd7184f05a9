#pragma once
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tolva::TolvaCore {

// A 16-byte identifier. Its text is the upper-case 8-4-4-4-12 form, which is
// what every stored and synced form uses; parsing accepts either case.
struct Uuid {
  std::array<std::uint8_t, 16> bytes{};

  // A new random (version 4) identifier.
  static Uuid random();
  // Nullopt unless `text` is 36 characters of the 8-4-4-4-12 hexadecimal form.
  static std::optional<Uuid> parse(std::string_view text);
  // Nullopt unless `data` is exactly 16 bytes.
  static std::optional<Uuid> fromBytes(const std::uint8_t* data, std::size_t size);

  std::string text() const;

  auto operator<=>(const Uuid&) const = default;
  bool operator==(const Uuid&) const = default;
};

}  // namespace tolva::TolvaCore

template <>
struct std::hash<tolva::TolvaCore::Uuid> {
  std::size_t operator()(const tolva::TolvaCore::Uuid& id) const noexcept {
    std::size_t h = 0;
    for (auto b : id.bytes) h = h * 131 + b;
    return h;
  }
};
