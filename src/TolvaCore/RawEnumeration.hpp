#pragma once
// Enumerations whose stored form is a fixed raw text. An enumeration opts in
// by specialising `RawCases<E>` with a `table` of its cases in declaration
// order, and `listable = true` when its cases may be listed.
#include "TolvaCore/Json.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tolva::TolvaCore {

template <class E>
struct RawCases;

template <class E, class = void>
inline constexpr bool hasRawCases = false;
template <class E>
inline constexpr bool hasRawCases<E, std::void_t<decltype(RawCases<E>::table)>> = true;

template <class E>
std::string_view rawValue(E value) {
  return rawValue(RawCases<E>::table, value);
}

// The case whose raw text equals `raw` exactly (case-sensitive), or none.
template <class E>
std::optional<E> fromRawValue(std::string_view raw) {
  return caseForRaw(RawCases<E>::table, raw);
}

// Every case, in declaration order; only for enumerations that list their cases.
template <class E>
constexpr auto allCases() {
  static_assert(RawCases<E>::listable, "this enumeration does not list its cases");
  constexpr auto& table = RawCases<E>::table;
  std::array<E, std::size(table)> cases{};
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = table[i].value;
  return cases;
}

// The raw text as a JSON string; any other text fails with dataCorrupted.
template <class E>
struct Coding<E, std::enable_if_t<hasRawCases<E>>> {
  static Json encode(E value) { return std::string(TolvaCore::rawValue(value)); }
  static E decode(const Json& json) { return decodeRaw(RawCases<E>::table, json); }
};

}  // namespace tolva::TolvaCore
