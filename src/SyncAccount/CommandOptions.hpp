#pragma once
// The option reading the sync commands share: "--name value" or
// "--name=value" after the command's verb.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolva::SyncAccount {

// Arguments that do not form a command; `what()` says what is wrong in one line.
struct UsageError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// The options after the verb (`arguments.front()`), each taken once, none
// empty, each one of `allowed`. Throws UsageError.
std::map<std::string, std::string> commandOptions(const std::vector<std::string>& arguments,
                                                  const std::vector<std::string>& allowed);

// A "--port" value: a number from 1 to 65535. Throws UsageError.
std::uint16_t portNumber(const std::string& text);

}  // namespace tolva::SyncAccount
