#pragma once
// The main the sync commands share: read the arguments, do the command, and
// turn what went wrong into one line on standard error and an exit code.
#include "SyncAccount/CommandOptions.hpp"

#include <exception>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

namespace tolva::SyncAccount {

enum CommandExit : int { done = 0, refused = 1, usage = 2 };

// Reads the arguments after the program's name with `parse` and does the
// command with `run`, which returns the exit code. A UsageError prints
// "<program>: <what>" and `usageLines` and exits `usage`; any other failure
// prints "<program>: <what>" and exits `refused`.
template <class Parse, class Run>
int commandMain(const char* program, const char* usageLines, int argc, char* argv[], Parse parse, Run run) {
  std::invoke_result_t<Parse, std::vector<std::string>> command;
  try {
    command = parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& error) {
    std::cerr << program << ": " << error.what() << '\n' << usageLines;
    return usage;
  }
  try {
    return run(command);
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return refused;
  }
}

}  // namespace tolva::SyncAccount
