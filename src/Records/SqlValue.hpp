#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolva::Records {

using Bytes = std::vector<std::uint8_t>;

// One value of a column or a statement argument, in SQLite's storage classes.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, Bytes>;

// A statement argument in the library's column coding: identifiers as their
// 16 bytes, dates as seconds since 2001, booleans as 0 and 1, bytes as a blob
// (empty ones as an empty blob), and only absent as NULL.
struct SqlArgument {
  SqlValue value;

  SqlArgument(std::nullptr_t) {}
  SqlArgument(std::int64_t number) : value(number) {}
  SqlArgument(int number) : value(std::int64_t{number}) {}
  SqlArgument(bool flag) : value(std::int64_t{flag ? 1 : 0}) {}
  SqlArgument(double number) : value(number) {}
  SqlArgument(std::string text) : value(std::move(text)) {}
  SqlArgument(std::string_view text) : value(std::string(text)) {}
  SqlArgument(const char* text) : value(std::string(text)) {}
  SqlArgument(Bytes blob) : value(std::move(blob)) {}
  SqlArgument(const TolvaCore::Uuid& id) : value(Bytes(id.bytes.begin(), id.bytes.end())) {}
  SqlArgument(TolvaCore::Date date) : value(date.secondsSinceReferenceDate) {}
  template <class T>
  SqlArgument(const std::optional<T>& optional) {
    if (optional) value = SqlArgument(*optional).value;
  }
};

using SqlArguments = std::vector<SqlArgument>;

}  // namespace tolva::Records
