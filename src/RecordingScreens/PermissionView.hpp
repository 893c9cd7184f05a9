#pragma once
// What the permission screen shows for the chosen source: one row per
// permission the source needs, what to do after a refusal and which of its
// buttons apply. On this desktop the microphone and the other applications'
// sound come through PipeWire; a refusal comes from PipeWire's access
// control or, inside a sandbox, from the desktop portal.
#include "DesktopRecording/MacRecordingState.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::RecordingScreens {

struct PermissionRow {
  DesktopRecording::RecordingPermission permission = DesktopRecording::RecordingPermission::microphone;
  std::string symbol;
  std::string title;
  std::string description;
  DesktopRecording::PermissionState state = DesktopRecording::PermissionState::notAsked;
  bool operator==(const PermissionRow&) const = default;
};

struct PermissionCard {
  DesktopRecording::RecordingPermission permission = DesktopRecording::RecordingPermission::microphone;
  std::string title;
  std::string text;
  bool operator==(const PermissionCard&) const = default;
};

struct PermissionView {
  std::string title;
  std::string explanation;
  std::vector<PermissionRow> rows;  // in track order
  std::optional<PermissionCard> microphoneCard;
  std::optional<PermissionCard> systemAudioCard;
  std::optional<std::string> silenceNote;
  bool offersMicrophoneOnly = false;
  bool canContinue = false;

  static PermissionView of(const DesktopRecording::MacRecordingState& state);
  bool operator==(const PermissionView&) const = default;
};

// The word of a row's state; empty while it can still be asked for.
std::string permissionStateText(DesktopRecording::PermissionState state);

}  // namespace tolva::RecordingScreens
