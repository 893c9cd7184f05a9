#pragma once
// The arguments of `tolva-sync-server`:
//   install --host H [--port P] --database D --user ADMIN [--root-certificate FILE]
//   admit   --host H [--port P] --database D --user ADMIN --role ROLE [--root-certificate FILE]
// An option's value follows it or is joined to it by "=". No password is
// ever an argument.
#include "ServerCloud/ServerAccount.hpp"
#include "SyncAccount/CommandOptions.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace tolva::SyncServerAdmin {

struct ServerAdminCommand {
  enum class Action { install, admit };
  Action action = Action::install;
  // Where the server is, and the administrator's role as its role.
  ServerCloud::ServerAccount administrator;
  // The login role to admit as an account (admit only).
  std::string role;
  bool operator==(const ServerAdminCommand&) const = default;
};

using UsageError = SyncAccount::UsageError;

// Reads the arguments after the program's name. Throws UsageError.
ServerAdminCommand parseServerAdminCommand(const std::vector<std::string>& arguments);

// The lines that show how the command is used.
extern const char* const serverAdminUsage;

}  // namespace tolva::SyncServerAdmin
