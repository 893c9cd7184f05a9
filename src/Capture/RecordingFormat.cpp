#include "Capture/RecordingFormat.hpp"

#include <cstdio>

namespace tolva::Capture::RecordingFormat {

using TolvaCore::RawCases;
using TolvaCore::RecordingTrackRole;

std::string roleSegmentFilePrefix(RecordingTrackRole role) {
  return std::string(TolvaCore::rawValue(RawCases<RecordingTrackRole>::table, role)) + "-";
}

std::string roleJournalFileName(RecordingTrackRole role) {
  return std::string(TolvaCore::rawValue(RawCases<RecordingTrackRole>::table, role)) + ".journal";
}

std::string segmentFileName(std::string_view prefix, std::int64_t index) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(index));
  return std::string(prefix) + digits + "." + std::string(fileExtension);
}

}  // namespace tolva::Capture::RecordingFormat
