#pragma once
#include "Records/SqlValue.hpp"
#include "TolvaCore/Json.hpp"

#include <cstdint>
#include <string>

namespace tolva::Records {

// One part of a session's sound: one segment file of its manifest.
struct SoundPart {
  std::int64_t index = 0;  // position among the manifest's segments of all tracks, track after track
  std::string fileName;
  std::int64_t startTick = 0;
  std::int64_t byteCount = 0;  // size of the part file as stored on disk
  Bytes digest;                // SHA-256 of the part file as stored on disk

  bool operator==(const SoundPart&) const = default;

  static constexpr std::size_t sha256Size = 32;

  // All five keys required; the digest as Base64 text, of exactly 32 bytes.
  TolvaCore::Json toJson() const;
  static SoundPart fromJson(const TolvaCore::Json& json);
};

// A part with its place: one row of `sound_part`.
struct SoundPartStatus {
  TolvaCore::Uuid sessionID;
  SoundPart part;
  std::string recordName;
  bool isHere = false;
  bool isInCloud = false;

  bool operator==(const SoundPartStatus&) const = default;
};

}  // namespace tolva::Records
