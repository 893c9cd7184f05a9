#include "SoundTransfer/SoundListing.hpp"

#include "SoundTransfer/FileDigest.hpp"
#include "TolvaCore/PathComponent.hpp"

namespace tolva::SoundTransfer {

std::optional<std::vector<Records::SoundPart>> partsOf(const Records::UnlistedSound& sound,
                                                       const PartLocation& location) {
  std::vector<Records::SoundPart> parts;
  for (const auto& segment : sound.segments) {
    if (!TolvaCore::isPlainPathComponent(segment.fileName)) return std::nullopt;
    const auto digest = fileDigest(location(sound.sessionID, segment.fileName));
    if (!digest) return std::nullopt;
    parts.push_back({segment.index, segment.fileName, segment.startTick, digest->byteCount,
                     Records::Bytes(digest->sha256.begin(), digest->sha256.end())});
  }
  return parts;
}

}  // namespace tolva::SoundTransfer
