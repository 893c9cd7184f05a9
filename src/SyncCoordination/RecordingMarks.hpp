#pragma once
// The sync mark beside each recording, from the sound transfer's progress.
#include "SoundTransfer/SoundProgress.hpp"
#include "SyncUI/SyncStatus.hpp"

#include <map>
#include <set>

namespace tolva::SyncCoordination {

using RecordingMarks = std::map<TolvaCore::Uuid, SyncUI::SyncRecordingMark>;

// At most one mark per recording with parts: sending or waiting for the
// network while its sound goes up; downloading while it is fetched for
// playback (in `fetching`) or kept in full here; in the cloud only otherwise.
RecordingMarks makeRecordingMarks(const SoundTransfer::SoundProgress& progress,
                                  const std::set<TolvaCore::Uuid>& fetching, bool keepsAllSound);

}  // namespace tolva::SyncCoordination
