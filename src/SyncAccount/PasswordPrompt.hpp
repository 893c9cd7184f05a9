#pragma once
// Reading a password for the sync commands, never from their arguments.
#include <string>

namespace tolva::SyncAccount {

// One line from standard input: typed without echo after `prompt` on a
// terminal (the terminal is put back also when the user breaks off with
// Ctrl-C), else the first line of what is piped in, without its line end.
std::string readPassword(const std::string& prompt);

}  // namespace tolva::SyncAccount
