#pragma once
#include <stdexcept>
#include <string>

namespace tolva::Tolva {

// Why the one-instance-per-user rule could not be kept.
struct InstanceError : std::runtime_error {
  enum class Case {
    folderNotPrivate,  // the instance folder is not a folder of this user alone
    cannotListen,      // the first instance could not open its socket
  };
  InstanceError(Case kind, const std::string& detail) : std::runtime_error(detail), kind(kind) {}
  Case kind;
};

}  // namespace tolva::Tolva
