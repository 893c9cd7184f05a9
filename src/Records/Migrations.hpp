#pragma once
// The library's schema, built by named migrations applied in order. Each name
// is recorded once applied, so each migration runs once in the life of a file.
#include "Records/Database.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::Records::Migrations {

// "v1" … "v7-sync-everything", in the order they apply.
const std::vector<std::string_view>& names();

// Applies, in order, those of the first `count` migrations that the file has
// not recorded. Each runs in one transaction with foreign-key enforcement
// suspended, and its foreign keys are checked before it commits; a failure
// rolls that migration back, keeps the earlier ones, and is thrown
// (RecordsError::database, or RecordsError::database with
// SQLITE_CONSTRAINT_FOREIGNKEY for a foreign key left dangling). Enforcement
// is on again afterwards either way. Must be called outside a transaction.
void migrate(Database& database, std::size_t count = names().size());

// The names recorded as applied, in the order they were applied.
std::vector<std::string> applied(Database& database);

}  // namespace tolva::Records::Migrations
