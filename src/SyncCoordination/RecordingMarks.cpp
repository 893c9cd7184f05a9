#include "SyncCoordination/RecordingMarks.hpp"

#include <algorithm>

namespace tolva::SyncCoordination {

using Kind = SyncUI::SyncRecordingMark::Kind;
using SoundTransfer::SoundActivity;

namespace {
double fraction(std::int64_t part, std::int64_t whole) {
  if (whole < 1) return 0;
  return std::min(static_cast<double>(part) / static_cast<double>(whole), 1.0);
}

std::optional<SyncUI::SyncRecordingMark> waitingMark(SoundActivity activity, double sent) {
  switch (activity) {
    case SoundActivity::idle:
    case SoundActivity::sending:
    case SoundActivity::interrupted: return SyncUI::SyncRecordingMark{Kind::sending, sent};
    case SoundActivity::waitingForWiFi: return SyncUI::SyncRecordingMark{Kind::waitingForWiFi, 0};
    case SoundActivity::lowDataMode: return SyncUI::SyncRecordingMark{Kind::waitingForLowDataModeOff, 0};
    case SoundActivity::offline: return SyncUI::SyncRecordingMark{Kind::waitingForConnection, 0};
    case SoundActivity::storageFull:
    case SoundActivity::paused: return std::nullopt;
  }
  return std::nullopt;
}
}  // namespace

RecordingMarks makeRecordingMarks(const SoundTransfer::SoundProgress& progress,
                                  const std::set<TolvaCore::Uuid>& fetching, bool keepsAllSound) {
  using Records::SoundState;
  RecordingMarks marks;
  for (const auto& [id, recording] : progress.recordings) {
    const double sent = fraction(recording.bytesInCloud, recording.byteCount);
    const double here = fraction(recording.bytesHere, recording.byteCount);
    std::optional<SyncUI::SyncRecordingMark> mark;
    switch (recording.state) {
      case SoundState::sending: mark = SyncUI::SyncRecordingMark{Kind::sending, sent}; break;
      case SoundState::waiting: mark = waitingMark(progress.activity, sent); break;
      case SoundState::inCloud:
        if (recording.partsHere >= recording.partCount) break;
        if (fetching.contains(id) || (keepsAllSound && recording.bytesHere >= 1))
          mark = SyncUI::SyncRecordingMark{Kind::downloading, here};
        else
          mark = SyncUI::SyncRecordingMark{Kind::soundInICloudOnly, 0};
        break;
      case SoundState::here: break;
    }
    if (mark) marks.emplace(id, *mark);
  }
  return marks;
}

}  // namespace tolva::SyncCoordination
