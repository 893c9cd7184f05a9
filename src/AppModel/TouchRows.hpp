#pragma once
// Store records as the touch screens' values.
#include "Records/Folder.hpp"
#include "Records/Session.hpp"
#include "RecordingControl/FlowValues.hpp"

#include <cstdint>

namespace tolva::AppModel {

// The folder as stored: its full name, not the shown one.
RecordingControl::FolderRef folderRef(const Records::Folder& folder);

// One line of a folder's recording list. Processing before readyForReview,
// then to review or verified; the sound is deleted once destroyed, kept until
// approval or when kept for ever, else deleted in the whole days (rounded up,
// never below 0) left of `audioDaysAfterApproval` after approval.
RecordingControl::SessionRow sessionRow(const Records::Session& session, std::int64_t segmentsToCheck,
                                        std::int64_t markedMoments, std::int64_t audioDaysAfterApproval,
                                        bool keepsAudioForever, TolvaCore::Date now);

}  // namespace tolva::AppModel
