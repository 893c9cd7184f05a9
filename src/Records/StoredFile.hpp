#pragma once
#include "Records/StoredFileKind.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <string>

namespace tolva::Records {

// One file registered for a session; its path is relative to the
// application's root and kept sealed in the database.
struct StoredFile {
  TolvaCore::Uuid id;
  TolvaCore::Uuid sessionID;
  StoredFileKind kind = StoredFileKind::other;
  std::string relativePath;
  std::int64_t byteCount = 0;

  bool operator==(const StoredFile&) const = default;
};

}  // namespace tolva::Records
