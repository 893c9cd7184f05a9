#pragma once
// What a cloud database remembers of its cloud between runs: how far it has
// read the change log, which generation of the zone that was, and whose
// account. It travels to the sync engine as JSON in the database's state.
#include "Records/SqlValue.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::TolvaSync {

using Records::Bytes;

struct CloudBookkeeping {
  std::int64_t position = 0;
  std::int64_t generation = 0;
  std::optional<std::string> account;

  Bytes encode() const;
  // None for bytes that are not bookkeeping.
  static std::optional<CloudBookkeeping> decode(const Bytes& bytes);
};

}  // namespace tolva::TolvaSync
