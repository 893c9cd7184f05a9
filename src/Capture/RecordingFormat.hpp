#pragma once
// The fixed format of recorded sound and the names of a recording's files.
#include "TolvaCore/RecordingTrackRole.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace tolva::Capture::RecordingFormat {

inline constexpr double sampleRate = 48000.0;
inline constexpr int channelCount = 1;
inline constexpr int bitDepth = 24;  // the encoder's bit depth
inline constexpr std::string_view fileExtension = "caf";
// The journal of a single-track recording.
inline constexpr std::string_view journalFileName = "recording.journal";
// The segment file prefix of a single-track recording.
inline constexpr std::string_view singleTrackPrefix = "segment-";

// What a segment file is created with: Apple Lossless, 48 kHz, mono, with
// 24 bits as the encoder's bit depth.
struct FileSettings {
  std::string_view formatID;
  double sampleRate;
  int numberOfChannels;
  int encoderBitDepthHint;
};
inline constexpr FileSettings fileSettings{"alac", sampleRate, channelCount, bitDepth};

// "microphone-" or "system-".
std::string roleSegmentFilePrefix(TolvaCore::RecordingTrackRole role);
// "microphone.journal" or "system.journal".
std::string roleJournalFileName(TolvaCore::RecordingTrackRole role);
// prefix + index with at least four digits + ".caf": "segment-0001.caf",
// "segment-10000.caf".
std::string segmentFileName(std::string_view prefix, std::int64_t index);

}  // namespace tolva::Capture::RecordingFormat
