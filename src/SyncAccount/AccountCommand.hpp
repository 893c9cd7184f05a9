#pragma once
// The arguments of `tolva-sync-account`:
//   sign-in --host H [--port P] --database D --role R [--root-certificate FILE]
//   show
//   sign-out
// An option's value follows it or is joined to it by "=".
#include "ServerCloud/ServerAccount.hpp"
#include "SyncAccount/CommandOptions.hpp"

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tolva::SyncAccount {

struct SignInCommand {
  // The root certificate as given; the command makes it absolute.
  ServerCloud::ServerAccount account;
  bool operator==(const SignInCommand&) const = default;
};
struct ShowCommand {
  bool operator==(const ShowCommand&) const = default;
};
struct SignOutCommand {
  bool operator==(const SignOutCommand&) const = default;
};
using AccountCommand = std::variant<SignInCommand, ShowCommand, SignOutCommand>;


// Reads the arguments after the program's name. Throws UsageError.
AccountCommand parseAccountCommand(const std::vector<std::string>& arguments);

// The lines that show how the command is used.
extern const char* const accountCommandUsage;

}  // namespace tolva::SyncAccount
