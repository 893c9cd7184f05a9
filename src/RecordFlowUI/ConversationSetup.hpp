#pragma once
#include "Modes/SpeakerCount.hpp"
#include "RecordingControl/FlowValues.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <optional>
#include <string>

namespace tolva::RecordFlowUI {

// A conversation recording before it starts, as the setup screen edits it.
struct ConversationSetup {
  std::optional<RecordingControl::FolderRef> folder;
  Modes::SpeakerCount speakers = Modes::SpeakerCount::standard;
  TolvaCore::LanguageCode language;
  std::string title;  // as typed
  std::optional<std::string> defaultFolderName;

  // A folder is chosen, or a default folder takes the recording.
  bool canStart() const { return folder.has_value() || defaultFolderName.has_value(); }
  // `title` without white space and line breaks at either end.
  std::string trimmedTitle() const;

  bool operator==(const ConversationSetup&) const = default;
};

// The folder row's value: the chosen folder, else the default one, else
// "Choose" (which alone is drawn in the accent colour).
std::string folderRowValue(const std::optional<RecordingControl::FolderRef>& folder,
                           const std::optional<std::string>& defaultFolderName);

// The "How many people speak?" choice: remembers the last number given so
// that "I know the number" brings it back after "Let Tolva work it out".
class SpeakerCountChoice {
 public:
  // Starts from the count on screen: its number clamped to 1...12, or 2.
  explicit SpeakerCountChoice(const Modes::SpeakerCount& count);

  Modes::SpeakerCount chooseDetect(const Modes::SpeakerCount& count);
  Modes::SpeakerCount chooseKnown() const { return Modes::SpeakerCount::known(lastNumber_); }
  // The number the stepper shows for a known count.
  static std::int64_t stepperValue(const Modes::SpeakerCount& count);
  std::int64_t lastNumber() const { return lastNumber_; }

 private:
  std::int64_t lastNumber_;
};

}  // namespace tolva::RecordFlowUI
