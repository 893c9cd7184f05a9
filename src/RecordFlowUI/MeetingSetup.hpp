#pragma once
#include "RecordingControl/FlowValues.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tolva::RecordFlowUI {

// A meeting recording before it starts, as the setup screen edits it.
struct MeetingSetup {
  std::optional<RecordingControl::FolderRef> folder;
  std::optional<std::int64_t> participants;
  TolvaCore::LanguageCode language;
  bool discussesPatients = false;
  std::optional<std::string> defaultFolderName;

  bool canStart() const { return folder.has_value() || defaultFolderName.has_value(); }
  bool operator==(const MeetingSetup&) const = default;
};

// The participant counts offered, "Not given" first.
inline constexpr std::array<std::optional<std::int64_t>, 11> participantChoices{
    std::nullopt, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15};

// "Not given", or "About n".
std::string participantsText(std::optional<std::int64_t> participants);

}  // namespace tolva::RecordFlowUI
