#pragma once
// Everything the new-recording form shows, worked out from the recording
// model's state: the source cards, the source's settings and advice, the
// choices with what is chosen, the consent note and whether it can start.
// Every list keeps the model's order, so an index chosen in a view maps back
// to the model's value at that index.
#include "DesktopRecording/MacRecordingState.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::RecordingScreens {

struct SourceCard {
  std::string title;
  std::string detail;
  bool isChosen = false;
  bool operator==(const SourceCard&) const = default;
};

// A pop-up choice: the labels in order and the index shown (-1 for none).
struct Choice {
  std::vector<std::string> labels;
  int index = -1;
  bool operator==(const Choice&) const = default;
};

struct NewRecordingForm {
  std::vector<SourceCard> sources;  // call, microphone only, computer sound only

  bool showsSoundFrom = false;
  Choice soundFrom;  // everything, then each listed application
  bool showsMicrophone = false;
  std::optional<std::string> noMicrophone;  // instead of the microphone choice
  Choice microphone;
  std::optional<std::string> soundNote;
  std::optional<std::string> bluetoothAdvice;
  bool offersBuiltInMicrophone = false;  // the Bluetooth advice's button
  std::optional<std::string> speakerAdvice;

  Choice mode;
  std::string speakersCaption;
  std::optional<std::string> speakersText;  // instead of the speakers choice
  Choice speakers;                          // "Detect", then 1 to 10
  Choice language;                          // the codes; the view names them

  bool showsPatient = false;
  std::optional<std::string> noPatients;  // instead of the two patient choices
  Choice patient;  // "Choose a patient" first while none is chosen
  Choice sessionType;

  bool asksAboutPatients = false;
  Choice discussesPatients;  // "No", "Yes"

  std::string consentNote;
  std::optional<std::string> failure;
  bool canStart = false;

  static NewRecordingForm of(const DesktopRecording::MacRecordingState& state);
  bool operator==(const NewRecordingForm&) const = default;
};

// The speakers hint that the speakers choice at `index` stands for.
DesktopRecording::SpeakerHint speakersAt(int index);
// The patient folder the patient choice at `index` stands for, in `state`.
std::optional<TolvaCore::Uuid> patientAt(const DesktopRecording::MacRecordingState& state, int index);

}  // namespace tolva::RecordingScreens
