#pragma once
// The sentences the touch flow screens share, in English; a value inside a
// sentence is written in its place.
#include "RecordingControl/FlowValues.hpp"
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/RecordingMode.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::RecordFlowUI {

enum class LibraryReach { thisDevice, iCloud };

std::string modeTitle(TolvaCore::RecordingMode mode);
std::string factText(const RecordingControl::SessionRow::Fact& fact);
// Singular wording for exactly one recording, plural for any other count.
std::string deletionWarning(std::int64_t count, LibraryReach reach);
std::string keepingFootnote(TolvaCore::FolderKind kind, std::optional<std::int64_t> transcriptYears,
                            LibraryReach reach);
// Hours and minutes with short unit names ("1 hr, 5 min"), zero units left
// out; under a minute reads "0 min".
std::string durationText(std::int64_t wholeSeconds);
// At most five facts joined by " · ".
std::string factLine(const std::vector<std::string>& facts);
// The language's name in English, or the code itself when it has none.
std::string languageName(const std::string& code);

}  // namespace tolva::RecordFlowUI
