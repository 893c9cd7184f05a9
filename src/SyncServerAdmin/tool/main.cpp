// tolva-sync-server: prepares a sync server for a practice: installs Tolva's
// tables in a database and admits login roles as accounts. Exit codes: 0
// done, 1 refused or failed (one line on standard error says why), 2 usage.
#include "ServerCloud/ServerCloudError.hpp"
#include "ServerCloud/ServerConnection.hpp"
#include "ServerCloud/ServerSchema.hpp"
#include "SyncAccount/CommandMain.hpp"
#include "SyncAccount/PasswordPrompt.hpp"
#include "SyncServerAdmin/ServerAdminCommand.hpp"

#include <iostream>

using namespace tolva;
using namespace tolva::SyncServerAdmin;
using enum SyncAccount::CommandExit;

namespace {

std::string where(const ServerCloud::ServerAccount& server) {
  return "the database " + server.database + " at " + server.host + " port " + std::to_string(server.port);
}

int run(const ServerAdminCommand& command) {
  const auto& server = command.administrator;
  std::unique_ptr<ServerCloud::ServerConnection> session;
  try {
    session = ServerCloud::ServerConnection::openAskingPassword(server, [&server] {
      return SyncAccount::readPassword("Password for " + server.role + " on " + server.host + ": ");
    });
  } catch (const ServerCloud::ServerCloudError& error) {
    std::cerr << "tolva-sync-server: cannot log in as " << server.role << ": " << error.detail() << '\n';
    return refused;
  }
  try {
    if (command.action == ServerAdminCommand::Action::install) {
      ServerCloud::installSchema(*session);
      std::cout << "Tolva's tables are installed in " << where(server) << ".\n";
    } else {
      ServerCloud::admitAccount(*session, command.role);
      std::cout << command.role << " may now sign in to " << where(server)
                << " with tolva-sync-account.\n";
    }
  } catch (const ServerCloud::ServerCloudError& error) {
    std::cerr << "tolva-sync-server: the server refused: " << error.detail() << '\n';
    return refused;
  }
  return done;
}

}  // namespace

int main(int argc, char* argv[]) {
  return SyncAccount::commandMain("tolva-sync-server", serverAdminUsage, argc, argv, parseServerAdminCommand, run);
}
