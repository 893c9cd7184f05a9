// The arguments of tolva-sync-account: a table of what forms a command and
// what is a usage error.
#include "SyncAccount/AccountCommand.hpp"

#include <gtest/gtest.h>

namespace tolva::SyncAccount {
namespace {

using ServerCloud::ServerAccount;

TEST(AccountCommandTest, ArgumentsFormACommand) {
  struct Case {
    std::vector<std::string> arguments;
    AccountCommand command;
  };
  const Case cases[] = {
      {{"sign-in", "--host", "db.example.org", "--database", "tolva", "--role", "clinic"},
       SignInCommand{{"db.example.org", 5432, "tolva", "clinic", std::nullopt}}},
      {{"sign-in", "--role=clinic", "--port", "6432", "--host=/run/postgresql", "--database=t",
        "--root-certificate", "ca.pem"},
       SignInCommand{{"/run/postgresql", 6432, "t", "clinic", "ca.pem"}}},
      {{"sign-in", "--host", "h", "--database", "d", "--role", "a=b"}, SignInCommand{{"h", 5432, "d", "a=b", {}}}},
      {{"show"}, ShowCommand{}},
      {{"sign-out"}, SignOutCommand{}},
  };
  for (const auto& c : cases) EXPECT_EQ(parseAccountCommand(c.arguments), c.command) << c.arguments.size();
}

TEST(AccountCommandTest, OtherArgumentsAreUsageErrors) {
  const std::vector<std::string> base = {"sign-in", "--host", "h", "--database", "d", "--role", "r"};
  const auto with = [&](std::vector<std::string> more) {
    auto arguments = base;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"sign-up"},
      {"show", "--host", "h"},
      {"sign-out", "now"},
      {"sign-in", "--host", "h", "--database", "d"},
      {"sign-in", "--database", "d", "--role", "r"},
      with({"--port"}),
      with({"--port", "0"}),
      with({"--port", "65536"}),
      with({"--port", "54x"}),
      with({"--port="}),
      with({"--host", "again"}),
      with({"--password", "hunter2"}),
      with({"stray"}),
  };
  for (const auto& arguments : cases) {
    std::string joined;
    for (const auto& argument : arguments) joined += argument + " ";
    EXPECT_THROW(parseAccountCommand(arguments), UsageError) << joined;
  }
}

}  // namespace
}  // namespace tolva::SyncAccount
