#pragma once
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace tolva::Records {

// The files on disk of one session that the caller removes after the store
// has deleted the session or destroyed its sound. The store hands out only
// names that are safe to join to their folders: every segment file name is a
// single plain path component, every registered path a relative path of
// plain components. Any other name (from another device or a damaged row)
// is left out and only counted, so that the caller can report how many
// without naming them.
struct SessionFiles {
  TolvaCore::Uuid sessionID;
  std::vector<std::string> segmentFileNames;  // the manifest's segments, track after track
  std::vector<std::string> registeredPaths;   // the stored files' relative paths
  std::int64_t skippedNames = 0;              // unsafe names left out of both lists

  // Nothing to remove and nothing skipped to report.
  bool isEmpty() const { return segmentFileNames.empty() && registeredPaths.empty() && skippedNames == 0; }
  bool operator==(const SessionFiles&) const = default;
};

}  // namespace tolva::Records
