#pragma once
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace tolva::Records {

// A session recorded here whose complete sound is not yet split into parts.
struct UnlistedSound {
  struct Segment {
    std::int64_t index = 0;  // as SoundPart::index
    std::string fileName;
    std::int64_t startTick = 0;

    bool operator==(const Segment&) const = default;
  };

  TolvaCore::Uuid sessionID;
  std::vector<Segment> segments;  // manifest order

  bool operator==(const UnlistedSound&) const = default;
};

// The local sound copy of one session that may be deleted, being safe in the
// cloud: its part files, each a single plain file name.
struct ReleasableSound {
  TolvaCore::Uuid sessionID;
  std::vector<std::string> fileNames;

  bool operator==(const ReleasableSound&) const = default;
};

}  // namespace tolva::Records
