#pragma once
#include "TolvaCore/Uuid.hpp"

#include <string>
#include <vector>

namespace tolva::Records {

// The files on disk of one session that the caller removes after the store
// has deleted the session or destroyed its sound. The store hands out only
// names that are safe to join to their folders: every segment file name is a
// single plain path component, every registered path a relative path of
// plain components.
struct SessionFiles {
  TolvaCore::Uuid sessionID;
  std::vector<std::string> segmentFileNames;  // the manifest's segments, track after track
  std::vector<std::string> registeredPaths;   // the stored files' relative paths

  bool isEmpty() const { return segmentFileNames.empty() && registeredPaths.empty(); }
  bool operator==(const SessionFiles&) const = default;
};

}  // namespace tolva::Records
