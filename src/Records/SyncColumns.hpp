#pragma once
// Readers for the sync tables' columns, which older builds may have written
// in more than one form.
#include "Records/Database.hpp"
#include "Records/RecordsError.hpp"
#include "Records/SqlValue.hpp"

namespace tolva::Records::SyncColumns {

// A 16-byte identifier blob or an identifier's text; anything else is
// RecordsError::unreadableRecord.
inline TolvaCore::Uuid uuid(const SqlValue& value) {
  if (const auto* blob = std::get_if<Bytes>(&value))
    if (auto id = TolvaCore::Uuid::fromBytes(blob->data(), blob->size())) return *id;
  if (const auto* text = std::get_if<std::string>(&value))
    if (auto id = TolvaCore::Uuid::parse(*text)) return *id;
  throw RecordsError::unreadableRecord();
}

// COUNT(*), EXISTS and SUM answers: an integer, NULL or no row count as 0.
inline std::int64_t number(const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (const auto* real = std::get_if<double>(&value)) return static_cast<std::int64_t>(*real);
  return 0;
}

// The number a COUNT(*), EXISTS or SUM query answers in its first column.
inline std::int64_t answer(Database& database, std::string_view sql, const SqlArguments& arguments = {}) {
  const auto row = database.queryOne(sql, arguments);
  return row ? number(row->value(std::size_t{0})) : 0;
}

}  // namespace tolva::Records::SyncColumns
