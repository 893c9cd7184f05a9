#include "SyncUI/TurnOnWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"
#include "SyncUI/SyncAmountWording.hpp"

namespace tolva::SyncUI {

using SettingsUI::localized;
using SettingsUI::localizedFormat;

namespace {

struct ProblemText {
  std::string operator()(const RecoveryKeyEntry::Problem& problem) const {
    if (problem.kind == RecoveryKeyEntry::Problem::Kind::wrongLength)
      return localizedFormat("A recovery key has 32 letters and digits, and this has %lld.",
                             {std::to_string(problem.count)});
    return localizedFormat(
        "Character %lld, “%@”, is not in any recovery key. Keys have no 0, 1, I or O; check that character against "
        "the key you saved.",
        {std::to_string(problem.position), problem.character});
  }
  std::string operator()(const RecoveryKeyRejection& rejection) const {
    switch (rejection.kind) {
      case RecoveryKeyRejection::Kind::mistyped:
        return localized("This key has a typing mistake somewhere. Check it against the key you saved.");
      case RecoveryKeyRejection::Kind::notThisLibrary:
        return localized(
            "This is a recovery key, but not the key of the library in iCloud. Check that it is the latest one you "
            "saved.");
      case RecoveryKeyRejection::Kind::failed: break;
    }
    if (const auto message = SettingsUI::syncFailureMessage(rejection.failure)) return *message;
    return *SettingsUI::syncFailureMessage(SyncFailure::failed);
  }
};

}  // namespace

std::string keyProblemText(const KeyProblem& problem) { return std::visit(ProblemText{}, problem); }

std::string librarySizeText(const SyncLibrarySummary& library) {
  const auto recordings = std::to_string(library.recordingCount);
  if (library.folderCount > 1)
    return localizedFormat("%lld in %lld folders", {recordings, std::to_string(library.folderCount)});
  return localizedFormat("%lld recordings", {recordings});
}

std::string recordingsAndTranscriptsDetail(const std::optional<SyncSizeEstimate>& estimate, DeviceKind kind,
                                           const std::string& locale) {
  if (!estimate) return localized("A full backup of your recordings and transcripts.");
  std::optional<std::string> free;
  if (estimate->iCloudFreeBytes) free = byteCountText(*estimate->iCloudFreeBytes, locale);
  return fullBackupEstimateText(byteCountText(estimate->recordingsAndTranscriptsBytes, locale), free, kind);
}

std::string transcriptsOnlyDetail(const std::optional<SyncSizeEstimate>& estimate, const std::string& locale) {
  if (!estimate) return localized("The sound stays on the device that recorded it and is not backed up.");
  return localizedFormat("About %@. The sound stays on the device that recorded it and is not backed up.",
                         {byteCountText(estimate->transcriptsOnlyBytes, locale)});
}

}  // namespace tolva::SyncUI
