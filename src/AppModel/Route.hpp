#pragma once
#include "AppModel/ImportDraft.hpp"
#include "RecordingControl/RecordingPlan.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>
#include <variant>
#include <vector>

namespace tolva::AppModel {

// One destination of the navigation path. Two routes are equal when they
// are the same case with equal payloads.
namespace Routes {
using TolvaCore::Uuid;
struct NewRecording { bool operator==(const NewRecording&) const = default; };
struct ChooseFolder { TolvaCore::RecordingMode mode; bool operator==(const ChooseFolder&) const = default; };
struct Folder { Uuid id; bool operator==(const Folder&) const = default; };
struct MeetingSetup { std::optional<Uuid> folderID; bool operator==(const MeetingSetup&) const = default; };
struct ConversationSetup { std::optional<Uuid> folderID; bool operator==(const ConversationSetup&) const = default; };
struct Recording { RecordingControl::RecordingPlan plan; bool operator==(const Recording&) const = default; };
struct ImportFile { ImportDraft draft; bool operator==(const ImportFile&) const = default; };
struct Processing { Uuid id; bool operator==(const Processing&) const = default; };
struct Review { Uuid id; bool operator==(const Review&) const = default; };
struct Quality { Uuid id; bool operator==(const Quality&) const = default; };
struct Settings { bool operator==(const Settings&) const = default; };
struct Sync { bool operator==(const Sync&) const = default; };
struct TranscribingDevices { bool operator==(const TranscribingDevices&) const = default; };
struct AppUse { bool operator==(const AppUse&) const = default; };
struct Languages { bool operator==(const Languages&) const = default; };
struct ActivityLog { bool operator==(const ActivityLog&) const = default; };
struct Diagnostics { bool operator==(const Diagnostics&) const = default; };
struct Acknowledgements { bool operator==(const Acknowledgements&) const = default; };
}  // namespace Routes

using Route = std::variant<Routes::NewRecording, Routes::ChooseFolder, Routes::Folder, Routes::MeetingSetup,
                           Routes::ConversationSetup, Routes::Recording, Routes::ImportFile, Routes::Processing,
                           Routes::Review, Routes::Quality, Routes::Settings, Routes::Sync,
                           Routes::TranscribingDevices, Routes::AppUse, Routes::Languages, Routes::ActivityLog,
                           Routes::Diagnostics, Routes::Acknowledgements>;
using Path = std::vector<Route>;

// Whether the path's last route is of case `R` (false for an empty path).
template <class R>
bool topIs(const Path& path) {
  return !path.empty() && std::holds_alternative<R>(path.back());
}

// The sessions whose review is open on the path (review and quality routes).
std::vector<TolvaCore::Uuid> reviewedSessions(const Path& path);

}  // namespace tolva::AppModel
