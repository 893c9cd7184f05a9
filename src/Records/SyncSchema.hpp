#pragma once
#include <cstdint>
#include <set>
#include <string>

namespace tolva::Records {

// The record format's constants.
struct SyncSchema {
  // The highest record format version this build writes and reads; a record
  // of a higher one is held, never opened, overwritten or deleted.
  static constexpr std::int64_t version = 3;
};

// What sync covers.
struct SyncScope {
  // Owner setting keys that stay on each device.
  static const std::set<std::string>& deviceOnlyKeys() {
    static const std::set<std::string> keys{"unlocksWithBiometry"};
    return keys;
  }
};

}  // namespace tolva::Records
