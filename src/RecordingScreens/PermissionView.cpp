#include "RecordingScreens/PermissionView.hpp"

#include "RecordingScreens/RecordingStrings.hpp"

namespace tolva::RecordingScreens {

namespace {

using DesktopRecording::MacRecordingSource;
using DesktopRecording::PermissionState;
using DesktopRecording::RecordingPermission;

std::string titleFor(MacRecordingSource source) {
  switch (source) {
    case MacRecordingSource::call: return localized("Two permissions to record a call");
    case MacRecordingSource::microphoneOnly: return localizedFormat("Allow %@ to use the microphone", {productName});
    case MacRecordingSource::macSoundOnly:
      return localizedFormat("Allow %@ to record the computer\u2019s sound", {productName});
  }
  return {};
}

PermissionRow row(RecordingPermission permission, MacRecordingSource source, PermissionState state) {
  const bool call = source == MacRecordingSource::call;
  if (permission == RecordingPermission::microphone)
    return {permission, "mic", localized("Microphone"),
            localized(call ? "Your side of the conversation." : "What is said in the room."), state};
  return {permission, "speaker.wave.2", localized("Recording the computer's sound"),
          localizedFormat(call ? "The other side: the sound the computer plays. Sound only. %@ never asks to record your "
                                 "screen."
                               : "The sound the computer plays. Sound only. %@ never asks to record your screen.",
                          {productName}),
          state};
}

}  // namespace

std::string permissionStateText(PermissionState state) {
  switch (state) {
    case PermissionState::allowed: return localized("Allowed");
    case PermissionState::refused: return localized("Not allowed");
    case PermissionState::notAsked: break;
  }
  return {};
}

PermissionView PermissionView::of(const DesktopRecording::MacRecordingState& state) {
  PermissionView view;
  const auto needed = DesktopRecording::permissions(state.source);
  view.title = titleFor(state.source);
  view.explanation = localizedFormat(
      needed.size() > 1 ? "The desktop asks you once for each. %@ records only while you have a recording running, and "
                          "what it records stays in its encrypted library on your devices."
                        : "The desktop asks you once. %@ records only while you have a recording running, and what it "
                          "records stays in its encrypted library on your devices.",
      {productName});
  for (const auto permission : needed) view.rows.push_back(row(permission, state.source, state.permission(permission)));

  if (DesktopRecording::usesMicrophone(state.source) && state.microphonePermission == PermissionState::refused)
    view.microphoneCard = PermissionCard{
        RecordingPermission::microphone, localized("The microphone is not allowed"),
        localizedFormat("The desktop does not ask twice. Open Settings, Privacy, Microphone, and allow %@. Outside a "
                        "sandbox, check that PipeWire is running and that your account may use its sound devices.",
                        {productName})};
  if (DesktopRecording::recordsSystemAudio(state.source)) {
    if (state.systemAudioPermission != PermissionState::allowed)
      view.systemAudioCard = PermissionCard{
          RecordingPermission::systemAudio, localized("If you chose Don\u2019t Allow earlier"),
          localizedFormat("The desktop does not ask twice. Open Settings, Privacy, and allow %@ to record the sound of "
                          "other applications. Outside a sandbox, check that PipeWire is running and lets your account "
                          "record what it plays.",
                          {productName})};
    view.silenceNote = localizedFormat(
        "Shown during a recording if nothing arrives: \u201C%@ hears no sound from this computer. Check that the call "
        "is playing, and that recording the computer's sound is allowed.\u201D",
        {productName});
    view.offersMicrophoneOnly = state.microphonePermission != PermissionState::refused;
  }
  view.canContinue = state.permissionsGranted();
  return view;
}

}  // namespace tolva::RecordingScreens
