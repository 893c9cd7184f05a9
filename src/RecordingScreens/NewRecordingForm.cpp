#include "RecordingScreens/NewRecordingForm.hpp"

#include "RecordingScreens/RecordingStrings.hpp"
#include "RecordingScreens/RecordingTexts.hpp"

#include <algorithm>

namespace tolva::RecordingScreens {

namespace {

using DesktopRecording::MacRecordingState;
using TolvaCore::RecordingMode;

constexpr std::int64_t mostSpeakers = 10;

template <class T, class Same>
int indexWhere(const std::vector<T>& list, Same same) {
  const auto found = std::find_if(list.begin(), list.end(), same);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// "a", "a and b", "a, b and c".
std::string andList(const std::vector<std::string>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += i + 1 == names.size() ? localized(" and ") : ", ";
    joined += names[i];
  }
  return joined;
}

std::optional<std::string> soundNoteFor(const MacRecordingState& state) {
  if (state.source == MacRecordingSource::microphoneOnly) return std::nullopt;
  const bool call = state.source == MacRecordingSource::call;
  const auto ownTrack = localized("Your microphone is kept as its own track, so your words are marked as yours.");
  if (state.soundFrom.appID) return call ? std::optional(ownTrack) : std::nullopt;
  std::vector<std::string> playing;
  for (const auto& app : state.playingApps()) playing.push_back(appDisplayName(app));
  if (playing.empty())
    return call ? ownTrack : localized("Nothing is playing sound on this computer now.");
  const auto list = andList(playing);
  return call ? localizedFormat(
                    "Your microphone is kept as its own track, so your words are marked as yours. Now playing sound: "
                    "%@. You can choose one app instead.",
                    {list})
              : localizedFormat("Now playing sound: %@. You can choose one app instead.", {list});
}

std::string consentNoteFor(MacRecordingSource source) {
  if (source == MacRecordingSource::call)
    return localizedFormat(
        "Tell the people on the call that you are recording. %@ cannot tell you whether recording is allowed where "
        "you or they are. While it records, %@ shows it in the tray and the desktop shows its own recording "
        "indicator.",
        {productName, productName});
  return localizedFormat(
      "While it records, %@ shows it in the tray and the desktop shows its own recording indicator.", {productName});
}

}  // namespace

DesktopRecording::SpeakerHint speakersAt(int index) {
  if (index <= 0 || index > mostSpeakers) return DesktopRecording::SpeakerHint::detect();
  return {index};
}

std::optional<TolvaCore::Uuid> patientAt(const MacRecordingState& state, int index) {
  // "Choose a patient" leads the list only while none is chosen.
  const int first = state.patientFolderID ? 0 : 1;
  const int at = index - first;
  if (at < 0 || at >= static_cast<int>(state.patientFolders.size())) return std::nullopt;
  return state.patientFolders[static_cast<std::size_t>(at)].id;
}

NewRecordingForm NewRecordingForm::of(const MacRecordingState& state) {
  using DesktopRecording::recordsSystemAudio;
  using DesktopRecording::usesMicrophone;
  NewRecordingForm form;
  for (const auto source : Capture::allMacRecordingSources)
    form.sources.push_back({sourceTitle(source), sourceDetail(source), source == state.source});

  form.showsSoundFrom = recordsSystemAudio(state.source);
  form.soundFrom.labels.push_back(localized("Everything playing on this computer"));
  for (const auto& app : state.apps) form.soundFrom.labels.push_back(appDisplayName(app));
  form.soundFrom.index = 0;
  if (state.soundFrom.appID) {
    const int at = indexWhere(state.apps, [&](const auto& app) { return app.id == *state.soundFrom.appID; });
    form.soundFrom.index = at < 0 ? -1 : at + 1;
  }

  const auto chosen = state.chosenMicrophone();
  form.showsMicrophone = usesMicrophone(state.source);
  if (state.microphones.empty()) form.noMicrophone = localized("No microphone is connected");
  for (const auto& microphone : state.microphones) form.microphone.labels.push_back(microphone.name);
  if (chosen) form.microphone.index = indexWhere(state.microphones, [&](const auto& m) { return m.uid == chosen->uid; });

  form.soundNote = soundNoteFor(state);
  if (form.showsMicrophone && chosen && chosen->isBluetooth()) {
    form.bluetoothAdvice = localized(
        "This microphone is a Bluetooth headset. Recording from it switches the headset to a lower sound quality, for "
        "the call as well.");
    form.offersBuiltInMicrophone = state.builtInMicrophone().has_value();
  }
  if (state.callUsesSpeakers())
    form.speakerAdvice = localized(
        "The sound is coming out of the computer's speakers. Headphones keep the other side from being recorded "
        "twice.");

  for (const auto mode : state.modes) form.mode.labels.push_back(modeTitle(mode));
  form.mode.index = indexWhere(state.modes, [&](auto mode) { return mode == state.mode; });
  form.speakersCaption = localized(state.source == MacRecordingSource::call ? "People on the other side" : "Speakers");
  if (state.mode == RecordingMode::session) form.speakersText = localized("From the kind of therapy");
  if (state.mode == RecordingMode::lecture) form.speakersText = localized("Lecturer and audience");
  form.speakers.labels.push_back(localized("Detect"));
  for (std::int64_t count = 1; count <= mostSpeakers; ++count) form.speakers.labels.push_back(std::to_string(count));
  form.speakers.index = state.speakers.exactly ? static_cast<int>(*state.speakers.exactly) : 0;
  if (form.speakers.index > mostSpeakers) form.speakers.index = -1;
  for (const auto& language : state.languages) form.language.labels.push_back(language.rawValue);
  form.language.index = indexWhere(state.languages, [&](const auto& code) { return code == state.language; });

  form.showsPatient = state.mode == RecordingMode::session;
  if (state.patientFolders.empty()) form.noPatients = localized("No patients yet. Add one with New Folder in the sidebar.");
  if (!state.patientFolderID) form.patient.labels.push_back(localized("Choose a patient"));
  for (const auto& folder : state.patientFolders) form.patient.labels.push_back(folder.name);
  form.patient.index =
      state.patientFolderID
          ? indexWhere(state.patientFolders, [&](const auto& folder) { return folder.id == *state.patientFolderID; })
          : 0;
  for (const auto type : {TolvaCore::SessionType::individual, TolvaCore::SessionType::couple,
                          TolvaCore::SessionType::family})
    form.sessionType.labels.push_back(sessionTypeTitle(type));
  form.sessionType.index = static_cast<int>(state.sessionType);

  form.asksAboutPatients = state.asksAboutPatients();
  form.discussesPatients = {{localized("No"), localized("Yes")}, state.discussesPatients ? 1 : 0};

  form.consentNote = consentNoteFor(state.source);
  if (state.startFailed) form.failure = localized("The recording could not start. Check the microphone, then try again.");
  form.canStart = state.canStart();
  return form;
}

}  // namespace tolva::RecordingScreens
