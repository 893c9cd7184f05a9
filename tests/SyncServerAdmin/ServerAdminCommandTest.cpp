// The arguments of tolva-sync-server: each command takes only its own
// options, and never a password.
#include "SyncServerAdmin/ServerAdminCommand.hpp"

#include <gtest/gtest.h>

namespace tolva::SyncServerAdmin {
namespace {

TEST(ServerAdminCommandTest, ReadsInstallAndAdmitWithTheirOptions) {
  const auto install = parseServerAdminCommand(
      {"install", "--host", "db.example.org", "--port=6432", "--database", "practice", "--user", "owner",
       "--root-certificate", "/etc/tolva/root.pem"});
  EXPECT_EQ(install.action, ServerAdminCommand::Action::install);
  EXPECT_EQ(install.administrator,
            (ServerCloud::ServerAccount{"db.example.org", 6432, "practice", "owner", "/etc/tolva/root.pem"}));
  EXPECT_TRUE(install.role.empty());

  const auto admit = parseServerAdminCommand(
      {"admit", "--host=/run/postgresql", "--database", "practice", "--user", "owner", "--role", "therapist_1"});
  EXPECT_EQ(admit.action, ServerAdminCommand::Action::admit);
  EXPECT_EQ(admit.administrator, (ServerCloud::ServerAccount{"/run/postgresql", 5432, "practice", "owner", {}}));
  EXPECT_EQ(admit.role, "therapist_1");
}

TEST(ServerAdminCommandTest, RefusesArgumentsThatDoNotFormACommand) {
  const std::vector<std::string> install = {"install", "--host", "h", "--database", "d", "--user", "u"};
  const auto with = [&install](std::vector<std::string> more) {
    auto arguments = install;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  struct Case {
    std::vector<std::string> arguments;
    std::string said;
  };
  const Case cases[] = {
      {{}, "Say what to do"},
      {{"drop"}, "There is no command drop."},
      {with({"--password", "secret"}), "install does not take --password."},
      {with({"--role", "r"}), "install does not take --role."},
      {{"admit", "--host", "h", "--database", "d", "--user", "u"}, "admit needs --role."},
      {{"install", "--host", "h", "--database", "d"}, "install needs --user."},
      {with({"--port", "65536"}), "--port takes a number"},
      {with({"--user", "v"}), "--user is given twice."},
      {with({"--root-certificate"}), "--root-certificate needs a value."},
  };
  for (const auto& c : cases) {
    try {
      parseServerAdminCommand(c.arguments);
      ADD_FAILURE() << "accepted: " << c.said;
    } catch (const UsageError& error) {
      EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace tolva::SyncServerAdmin
