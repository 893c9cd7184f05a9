#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "TolvaCore/Date.hpp"

namespace tolva::AudioImport {

// What an importable file holds, as the screens show it before and after an
// import.
struct ImportedFileInfo {
  double duration = 0;  // seconds of sound
  double sampleRate = 0;
  int channelCount = 0;
  std::string codec;  // "aac", "pcm", "mp3", ...
  bool isLossy = true;
  std::optional<std::int64_t> bitrate;  // bits per second, when known
  TolvaCore::Date creationDate;
  std::string fileName;  // the file's own name
  std::int64_t byteCount = 0;  // 0 when the size cannot be read

  bool operator==(const ImportedFileInfo&) const = default;
};

}  // namespace tolva::AudioImport
