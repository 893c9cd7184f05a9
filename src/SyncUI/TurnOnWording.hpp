#pragma once
// The words of the turn-on steps that need more than a fixed text.
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/RecoveryKeyEntry.hpp"
#include "SyncUI/SyncProviding.hpp"

#include <optional>
#include <string>
#include <variant>

namespace tolva::SyncUI {

// Why a typed recovery key was not used: malformed, or refused by the service.
using KeyProblem = std::variant<RecoveryKeyEntry::Problem, RecoveryKeyRejection>;

// A refused key whose failure is `cancelled` still gets the general text.
std::string keyProblemText(const KeyProblem& problem);
// "23 in 3 folders" with two folders or more, else "23 recordings".
std::string librarySizeText(const SyncLibrarySummary& library);
// The details of the two content choices, by what the estimate knows.
std::string recordingsAndTranscriptsDetail(const std::optional<SyncSizeEstimate>& estimate, DeviceKind kind,
                                           const std::string& locale);
std::string transcriptsOnlyDetail(const std::optional<SyncSizeEstimate>& estimate, const std::string& locale);

}  // namespace tolva::SyncUI
