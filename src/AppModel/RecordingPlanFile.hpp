#pragma once
#include "RecordingControl/RecordingPlan.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tolva::AppModel::RecordingPlanFile {

// The plan's file inside the recording's folder.
inline constexpr std::string_view fileName = "plan.json";

// The folder id of a plan made without a chosen folder: all sixteen bytes zero.
inline const TolvaCore::Uuid& noFolderID() {
  static const TolvaCore::Uuid zero;
  return zero;
}
inline bool hasNoFolder(const RecordingControl::RecordingPlan& plan) { return plan.folderID == noFolderID(); }

// The file's JSON object, compact. The folder name and the title are written
// as empty text whatever the plan holds: the file is not sealed. A missing
// session type or participant count leaves its key out.
std::string encode(const RecordingControl::RecordingPlan& plan);

// The plan in `text`, or none when it is not a JSON object, a required key
// is missing or null, a value has the wrong type, an id is no UUID, or a mode
// or session type is not one of its exact raw texts. Other keys are ignored;
// the language is taken unchecked.
std::optional<RecordingControl::RecordingPlan> decode(std::string_view text);

}  // namespace tolva::AppModel::RecordingPlanFile
