#include "SyncAccount/AccountCommand.hpp"


namespace tolva::SyncAccount {

const char* const accountCommandUsage =
    "usage: tolva-sync-account sign-in --host HOST [--port PORT] --database DATABASE --role ROLE\n"
    "                                  [--root-certificate FILE]\n"
    "       tolva-sync-account show\n"
    "       tolva-sync-account sign-out\n"
    "sign-in reads the password from standard input (without echo on a terminal).\n";

namespace {

const std::vector<std::string> signInOptions = {"--host", "--port", "--database", "--role", "--root-certificate"};

SignInCommand signIn(const std::vector<std::string>& arguments) {
  auto given = commandOptions(arguments, signInOptions);
  for (const auto* required : {"--host", "--database", "--role"})
    if (!given.contains(required)) throw UsageError(std::string("sign-in needs ") + required + ".");
  SignInCommand command;
  command.account.host = given["--host"];
  if (given.contains("--port")) command.account.port = portNumber(given["--port"]);
  command.account.database = given["--database"];
  command.account.role = given["--role"];
  if (given.contains("--root-certificate")) command.account.rootCertificate = given["--root-certificate"];
  return command;
}

}  // namespace

AccountCommand parseAccountCommand(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw UsageError("Say what to do: sign-in, show or sign-out.");
  const auto& verb = arguments.front();
  if (verb == "sign-in") return signIn(arguments);
  if (verb != "show" && verb != "sign-out") throw UsageError("There is no command " + verb + ".");
  if (arguments.size() > 1) throw UsageError(verb + " takes no arguments.");
  if (verb == "show") return ShowCommand{};
  return SignOutCommand{};
}

}  // namespace tolva::SyncAccount
