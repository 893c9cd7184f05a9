#include "SyncServerAdmin/ServerAdminCommand.hpp"

#include "SyncAccount/CommandOptions.hpp"

namespace tolva::SyncServerAdmin {

const char* const serverAdminUsage =
    "usage: tolva-sync-server install --host HOST [--port PORT] --database DATABASE --user ADMIN\n"
    "                                 [--root-certificate FILE]\n"
    "       tolva-sync-server admit --host HOST [--port PORT] --database DATABASE --user ADMIN --role ROLE\n"
    "                               [--root-certificate FILE]\n"
    "ADMIN is the database's owner with CREATEROLE, or a superuser.\n"
    "install makes Tolva's tables in DATABASE; running it again is harmless.\n"
    "admit lets an existing login role sign in as a Tolva account. Creating the role and its password is\n"
    "your own SQL, e.g. in psql: CREATE ROLE name LOGIN; then \\password name.\n"
    "ADMIN logs in the ways libpq finds itself (~/.pgpass or PGPASSFILE, peer login on a Unix socket);\n"
    "when the server still asks for a password, it is read from standard input (without echo on a terminal).\n"
    "HOST may be the folder of the server's Unix socket. Off this machine the server must prove its name:\n"
    "with FILE when given, else with the system's certificate authorities.\n";

ServerAdminCommand parseServerAdminCommand(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw UsageError("Say what to do: install or admit.");
  const auto& verb = arguments.front();
  if (verb != "install" && verb != "admit") throw UsageError("There is no command " + verb + ".");
  const bool admit = verb == "admit";
  std::vector<std::string> allowed = {"--host", "--port", "--database", "--user", "--root-certificate"};
  std::vector<std::string> required = {"--host", "--database", "--user"};
  if (admit) {
    allowed.push_back("--role");
    required.push_back("--role");
  }
  auto given = SyncAccount::commandOptions(arguments, allowed);
  for (const auto& option : required)
    if (!given.contains(option)) throw UsageError(verb + " needs " + option + ".");

  ServerAdminCommand command;
  command.action = admit ? ServerAdminCommand::Action::admit : ServerAdminCommand::Action::install;
  command.administrator.host = given["--host"];
  if (given.contains("--port")) command.administrator.port = SyncAccount::portNumber(given["--port"]);
  command.administrator.database = given["--database"];
  command.administrator.role = given["--user"];
  if (given.contains("--root-certificate")) command.administrator.rootCertificate = given["--root-certificate"];
  if (admit) command.role = given["--role"];
  return command;
}

}  // namespace tolva::SyncServerAdmin
