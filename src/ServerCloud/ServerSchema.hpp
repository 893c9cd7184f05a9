#pragma once
// The tables of the cloud database server, owned by its administrator. Every
// account is a login role in the group role "tolva_accounts"; row-level
// security keys every row on the role that wrote it, so an account reads and
// changes only its own rows. Quotas are the administrator's: accounts may
// read their own, never change them.
#include "ServerCloud/ServerConnection.hpp"

#include <optional>
#include <string>

namespace tolva::ServerCloud {

// Creates the schema, its tables, policies and grants when missing; safe to
// run again. Run as the database's owner.
void installSchema(ServerConnection& administrator);
// Lets an existing login role use the tables as an account. The name goes
// into the statement only quoted. ServerCloudError::requestFailed when the
// role is not there, cannot log in, or is not held by row-level security.
void admitAccount(ServerConnection& administrator, const std::string& role);
// The service's own acts on an account: a quota of records in its library
// zone (none: no quota), and a purge of the zone (the user removed the
// library's data), which devices learn of at their next fetch.
void setRecordLimit(ServerConnection& administrator, const std::string& role, std::optional<std::int64_t> limit);
void purgeLibraryZone(ServerConnection& administrator, const std::string& role);
// The most bytes of sound parts the account may keep (none: no quota).
void setSoundByteLimit(ServerConnection& administrator, const std::string& role,
                       std::optional<std::int64_t> limit);

}  // namespace tolva::ServerCloud
