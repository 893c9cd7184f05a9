#pragma once
#include "LibraryUI/LibraryRecording.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tolva::LibraryWindow {

enum class SoundQuality { good, fair, poor };

// Where a recording stands with the cloud.
struct CloudState {
  struct Off {
    bool operator==(const Off&) const = default;
  };
  struct Waiting {
    bool operator==(const Waiting&) const = default;
  };
  struct Uploading {
    bool operator==(const Uploading&) const = default;
  };
  struct Synced {
    bool withAudio = false;
    bool operator==(const Synced&) const = default;
  };
  std::variant<Off, Waiting, Uploading, Synced> value;
  bool operator==(const CloudState&) const = default;
};

// How long a recording's sound and transcript are kept.
struct RecordingKeeping {
  struct DeletedDaysAfterApproval {
    std::int64_t days = 0;
    bool operator==(const DeletedDaysAfterApproval&) const = default;
  };
  struct DeletesIn {
    std::int64_t days = 0;  // never below 0
    bool operator==(const DeletesIn&) const = default;
  };
  struct Deleted {
    bool operator==(const Deleted&) const = default;
  };
  using Sound = std::variant<DeletedDaysAfterApproval, DeletesIn, Deleted>;

  std::optional<Sound> sound;                  // none: no limit on the sound
  std::optional<std::int64_t> transcriptYears;  // none: no limit

  // Deleted when the sound is gone; none without days after approval; the
  // days after approval while unapproved; else the whole days (86400 s each,
  // rounded up, at least 0) from `now` to approval plus those days.
  static RecordingKeeping of(std::optional<std::int64_t> audioDaysAfterApproval,
                             std::optional<std::int64_t> transcriptYears, std::optional<TolvaCore::Date> approvedAt,
                             bool soundDeleted, TolvaCore::Date now);

  bool isEmpty() const { return !sound && !transcriptYears; }
  bool operator==(const RecordingKeeping&) const = default;
};

// The facts the inspector shows about one recording.
struct RecordingDetails {
  LibraryUI::LibrarySource source;
  LibraryUI::RecordedOn recordedOn;
  std::optional<TolvaCore::LanguageCode> language;
  // For an application recorded with the microphone, the application's sound.
  std::optional<SoundQuality> soundQuality;
  std::optional<SoundQuality> microphoneQuality;
  CloudState cloud;
  std::optional<TolvaCore::Uuid> folderID;
  std::optional<RecordingKeeping> keeping;
  bool operator==(const RecordingDetails&) const = default;
};

// The words of the details. Pure functions; safe from any thread.
namespace DetailsText {

std::string soundQuality(SoundQuality quality, const std::string& language = "en");
// Empty for off: the cloud row is left out.
std::string cloud(const CloudState& state, const std::string& language = "en");
std::string keepingSound(const RecordingKeeping::Sound& sound, const std::string& language = "en");
std::string transcriptYears(std::int64_t years, const std::string& language = "en");
// "This computer", or the other device's name as it is.
std::string recordedOn(const LibraryUI::RecordedOn& recordedOn, const std::string& language = "en");
// The language's name in `locale`, or the code itself when ICU has none.
std::string languageName(const TolvaCore::LanguageCode& code, const std::string& locale = "en");

struct Row {
  std::string label;
  std::string value;
  bool operator==(const Row&) const = default;
};

// The rows of the inspector's "Recording" section, top to bottom: source,
// recorded on, language, the sound qualities (two rows when the microphone
// has its own), and the cloud unless off.
std::vector<Row> recordingRows(const RecordingDetails& details, const std::string& locale = "en");

}  // namespace DetailsText

}  // namespace tolva::LibraryWindow
