#pragma once
#include <filesystem>
#include <string>

#include "SoundTransfer/FileDigest.hpp"
#include "TolvaSync/SoundDatabase.hpp"

namespace tolva::SoundTransfer {

// A part another device listed: its record name in the cloud, its file name
// and what its bytes must be.
struct ExpectedPart {
  std::string recordName;
  std::string fileName;
  FileDigest content;
};

// Downloads the part into `folder` under its file name and returns where it
// now lies. The bytes land first in "<file name>.arriving" beside it, which
// no way out leaves behind; only bytes whose size and SHA-256 match are moved
// into place. A mismatch is fetched again, up to three downloads in all, then
// SoundTransferError::damaged. Throws SoundTransferError::interrupted without
// touching any file when `isConnected` is false, UnsafePathComponent when the
// file name is more than one plain path component, and the database's or the
// file system's own failure otherwise (notFound left to the caller to note).
std::filesystem::path receivePart(TolvaSync::SoundDatabase& database, const ExpectedPart& part,
                                  const std::filesystem::path& folder, bool isConnected,
                                  const TolvaSync::PartProgress& progress);

}  // namespace tolva::SoundTransfer
