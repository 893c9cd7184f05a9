#pragma once
// What the setup screens say and show for a state of the setup flow: titles
// and symbols of the steps, the security rows, the download buttons and
// notes, the preparation status, the voice sample's passage, captions and
// failures, and the closing sentence. Texts name this device as "this
// computer". Pure functions; English texts through the settings' string table.
#include "LanguagesUI/EnrolmentPassage.hpp"
#include "SettingsUI/ServiceValues.hpp"
#include "SetupUI/SetupValues.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::SetupUI {

// The frame.
std::string stepTitle(SetupStep step, const std::optional<SettingsUI::DeviceSecurityStatus>& security,
                      bool isOptionalVoiceStep);
// The hero of a step other than welcome (which shows the logo mark).
std::string heroSymbol(SetupStep step);
// "Step 1 of 3"; empty where the brand label stands instead.
std::string positionText(const std::optional<StepPosition>& position, bool isOptionalVoiceStep);

// The use and welcome steps.
std::string welcomeFirstPoint(AppUse use);

// The security step.
struct SecurityRows {
  std::string paragraph;
  std::string passwordTitle;
  enum class PasswordState { checking, set, notSet } passwordState = PasswordState::checking;
  std::string passwordValue;            // "Checking", "Set" or "Not set"
  std::optional<std::string> biometryTitle;  // the second row, once the status is known
  std::string biometryValue;            // "Not set up" or "Ready"
  bool biometryReady = false;
  std::optional<std::string> note;
  bool noteIsCaution = false;
  std::string buttonTitle;              // "Continue" or "Check again"
  bool buttonEnabled = false;
  bool operator==(const SecurityRows&) const = default;
};
SecurityRows securityRows(const std::optional<SettingsUI::DeviceSecurityStatus>& security);

// The checklist.
std::string checklistSentence(const ChecklistItem& item, const std::string& languageName);
// What assistive tools read as the row's state.
std::string checklistStateWord(ChecklistItem::State state);

// The language-pack step and its buttons.
struct DownloadButton {
  enum class Action { download, pause, resume, cancel, retry, proceed };
  enum class Look { primary, secondary, plain };
  Action action = Action::download;
  std::string title;
  Look look = Look::primary;
  bool enabled = true;
  bool operator==(const DownloadButton&) const = default;
};
std::vector<DownloadButton> downloadButtons(const DownloadPhase& download, bool canPause);
// The size beside the pack: none where the phase shows none.
std::optional<std::int64_t> shownPackBytes(const DownloadPhase& download, std::optional<std::int64_t> packBytes);
// "Dedicated German model" or "Multilingual model".
std::string packRowTitle(const LanguagePack& pack, const std::string& languageName);
struct DownloadNote {
  std::string symbol;
  std::string text;
  bool operator==(const DownloadNote&) const = default;
};
// The caution note of a failed download; none for the other phases.
std::optional<DownloadNote> downloadNote(const DownloadPhase& download);

// The download progress block.
// "500 MB of 1.0 GB"; empty while the size is not known.
std::string downloadedBytesText(const PackDownloadProgress& progress);
// A whole percentage of the fraction as reported: "50%".
std::string percentText(double fraction);
std::string progressFootnote(bool isPaused, bool canPause);

// The preparation step.
std::optional<double> preparationBarFraction(const PreparationPhase& preparation);
// "40%", "Working", or "Working for 4:59" with the time since `startedAt`.
std::string preparationStatus(const PreparationPhase& preparation, std::optional<double> secondsSinceStart);
// Whether the slow-preparation warning shows, evaluated every 15 seconds
// from the start: only while no fraction is shown.
bool showsSlowWarning(const PreparationPhase& preparation, std::optional<double> secondsSinceStart);
// "4:59", "1:02:03".
std::string elapsedText(double seconds);

// The voice-sample step.
std::string voiceInstruction(AppUse use);
std::string voicePrivacyNote(AppUse use);
std::string enrolmentFailureText(SettingsUI::VoiceEnrolmentFailure failure, double minimumSampleDuration);
std::string recordCaption(const EnrolmentPhase& enrolment);
std::string recordButtonLabel(const EnrolmentPhase& enrolment);
std::string skipTitle(bool isOptionalVoiceStep);

// The passage card.
struct PassageView {
  std::string readText;    // the words already read, dimmed
  std::string unreadText;  // the words still to read
  double barFraction = 0;  // 0...1
  std::string timeText;    // "0:12 of 0:40"
  std::optional<double> level;  // the meter, only while recording
  bool operator==(const PassageView&) const = default;
};
PassageView passageView(const LanguagesUI::EnrolmentPassage& passage, const EnrolmentPhase& phase, double duration);
// How many of the meter's five bars a level lights.
int litBars(double level);

// The closing step.
std::string closingSentence(std::optional<VoiceSampleOutcome> voiceSample, bool includesVoiceSample);

}  // namespace tolva::SetupUI
