#include "SyncAccount/AccountCommand.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace tolva::SyncAccount {

const char* const accountCommandUsage =
    "usage: tolva-sync-account sign-in --host HOST [--port PORT] --database DATABASE --role ROLE\n"
    "                                  [--root-certificate FILE]\n"
    "       tolva-sync-account show\n"
    "       tolva-sync-account sign-out\n"
    "sign-in reads the password from standard input (without echo on a terminal).\n";

namespace {

const std::vector<std::string> signInOptions = {"--host", "--port", "--database", "--role", "--root-certificate"};

std::map<std::string, std::string> options(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> given;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    if (const auto equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (std::find(signInOptions.begin(), signInOptions.end(), name) == signInOptions.end())
      throw UsageError("sign-in does not take " + name + ".");
    if (!value) {
      if (++i == arguments.size()) throw UsageError(name + " needs a value.");
      value = arguments[i];
    }
    if (value->empty()) throw UsageError(name + " needs a value.");
    if (!given.emplace(name, *value).second) throw UsageError(name + " is given twice.");
  }
  return given;
}

std::uint16_t port(const std::string& text) {
  unsigned number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc() || end != text.data() + text.size() || number < 1 || number > 65535)
    throw UsageError("--port takes a number from 1 to 65535.");
  return static_cast<std::uint16_t>(number);
}

SignInCommand signIn(const std::vector<std::string>& arguments) {
  auto given = options(arguments);
  for (const auto* required : {"--host", "--database", "--role"})
    if (!given.contains(required)) throw UsageError(std::string("sign-in needs ") + required + ".");
  SignInCommand command;
  command.account.host = given["--host"];
  if (given.contains("--port")) command.account.port = port(given["--port"]);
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
