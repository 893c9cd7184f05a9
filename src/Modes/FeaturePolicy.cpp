#include "Modes/FeaturePolicy.hpp"

#include <stdexcept>

namespace tolva::Modes {

FeaturePolicy FeaturePolicy::of(AppUse use) {
  using enum TolvaCore::RecordingMode;
  using TolvaCore::FolderKind;
  switch (use) {
    case AppUse::general:
      return {.use = use,
              .offersPatientFolders = false,
              .showsApproval = false,
              .appliesRetention = false,
              .showsActivityLog = false,
              .asksClinicalMaterial = false,
              .enrolsVoiceInSetup = false,
              .recordingModes = {conversation, meeting, lecture},
              .newFolderKinds = {FolderKind::general},
              .filesInRecordingsByDefault = true,
              .usesTherapyWording = false};
    case AppUse::therapy:
      return {.use = use,
              .offersPatientFolders = true,
              .showsApproval = true,
              .appliesRetention = true,
              .showsActivityLog = true,
              .asksClinicalMaterial = true,
              .enrolsVoiceInSetup = true,
              .recordingModes = {session, conversation, meeting, lecture},
              .newFolderKinds = {FolderKind::patient, FolderKind::group, FolderKind::course, FolderKind::general},
              .filesInRecordingsByDefault = false,
              .usesTherapyWording = true};
  }
  throw std::logic_error("unknown use");
}

}  // namespace tolva::Modes
