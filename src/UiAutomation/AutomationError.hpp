#pragma once
#include <stdexcept>
#include <string>

namespace tolva::UiAutomation {

// Why automation could not be offered.
struct AutomationError : std::runtime_error {
  enum class Case {
    folderNotPrivate,  // the socket's folder is not a 0700 folder of this user
    badSocketPath,     // not an absolute path, too long, or taken by something else
    cannotListen,      // the socket could not be opened
  };
  AutomationError(Case kind, const std::string& detail) : std::runtime_error(detail), kind(kind) {}
  Case kind;
};

}  // namespace tolva::UiAutomation
