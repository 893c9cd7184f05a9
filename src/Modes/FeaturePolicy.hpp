#pragma once
// Everything that differs between the two uses, decided in one place: the
// screens and services read these switches instead of testing the use.
#include "Modes/AppUse.hpp"
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/RecordingMode.hpp"

#include <vector>

namespace tolva::Modes {

struct FeaturePolicy {
  AppUse use = AppUse::general;
  bool offersPatientFolders = false;
  bool showsApproval = false;
  bool appliesRetention = false;
  bool showsActivityLog = false;
  bool asksClinicalMaterial = false;
  bool enrolsVoiceInSetup = false;
  std::vector<TolvaCore::RecordingMode> recordingModes;  // in the order offered
  std::vector<TolvaCore::FolderKind> newFolderKinds;     // in the order offered
  bool filesInRecordingsByDefault = false;
  bool usesTherapyWording = false;

  // The fixed policy of a use.
  static FeaturePolicy of(AppUse use);

  bool operator==(const FeaturePolicy&) const = default;
};

}  // namespace tolva::Modes
