#pragma once
#include "Records/SqlValue.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace tolva::Vault {
class LibraryKey;
}

namespace tolva::Records {

// The plain payload of one outgoing record and the format version a reader
// needs for it.
struct OutgoingPayload {
  Bytes json;
  std::int64_t version = 1;
};

// Answers the library key when this device holds it, or none; may throw.
using LibraryKeyProvider = std::function<std::optional<Vault::LibraryKey>()>;

}  // namespace tolva::Records
