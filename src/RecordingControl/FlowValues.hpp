#pragma once
// The plain values that pass between the application core and the screens
// of the recording flow.
#include "TolvaCore/Date.hpp"
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/Uuid.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tolva::RecordingControl {

struct FolderRef {
  TolvaCore::Uuid id;
  TolvaCore::FolderKind kind = TolvaCore::FolderKind::general;
  std::string name;
  std::string displayCode;
  bool operator==(const FolderRef&) const = default;
};

// What the recording screen shows about the recording in progress.
struct RecordingContext {
  std::string folderName;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::session;
  TolvaCore::SessionType sessionType = TolvaCore::SessionType::individual;
  bool operator==(const RecordingContext&) const = default;
};

enum class RecordingLevelState { fine, tooQuiet, clipping };
inline constexpr std::array<RecordingLevelState, 3> allRecordingLevelStates{
    RecordingLevelState::fine, RecordingLevelState::tooQuiet, RecordingLevelState::clipping};

// One recording in a folder list.
struct SessionRow {
  enum class State { processing, waitingForTranscript, toReview, verified };

  struct AudioFate {
    struct DeletesIn {
      std::int64_t days = 0;
      bool operator==(const DeletesIn&) const = default;
    };
    struct Kept {
      bool operator==(const Kept&) const = default;
    };
    struct Deleted {
      bool operator==(const Deleted&) const = default;
    };
    std::variant<DeletesIn, Kept, Deleted> value;
    bool operator==(const AudioFate&) const = default;
  };

  // One short fact shown under the row.
  struct Fact {
    struct Length {
      double seconds = 0;
      bool operator==(const Length&) const = default;
    };
    struct ToCheck {
      std::int64_t count = 0;
      bool operator==(const ToCheck&) const = default;
    };
    struct MarkedMoments {
      std::int64_t count = 0;
      bool operator==(const MarkedMoments&) const = default;
    };
    struct AudioDeletesIn {
      std::int64_t days = 0;
      bool operator==(const AudioDeletesIn&) const = default;
    };
    struct Preparing {
      bool operator==(const Preparing&) const = default;
    };
    struct TranscriptOnly {
      bool operator==(const TranscriptOnly&) const = default;
    };
    std::variant<Length, ToCheck, MarkedMoments, AudioDeletesIn, Preparing, TranscriptOnly> value;
    bool operator==(const Fact&) const = default;
  };

  // Keeps the title unchanged unless only white space and line ends remain
  // once trimmed, which leaves the row without one.
  SessionRow(TolvaCore::Uuid id, std::optional<std::string> title, TolvaCore::Date date, double durationSeconds,
             State state, std::int64_t segmentsToCheck, std::int64_t markedMoments, AudioFate audio,
             std::optional<TolvaCore::RecordingMode> mode, std::optional<std::int64_t> people, bool isImported);

  // Length first, then what the state adds.
  std::vector<Fact> facts() const;

  TolvaCore::Uuid id;
  std::optional<std::string> title;
  TolvaCore::Date date;
  double durationSeconds = 0;
  State state = State::processing;
  std::int64_t segmentsToCheck = 0;
  std::int64_t markedMoments = 0;
  AudioFate audio;
  std::optional<TolvaCore::RecordingMode> mode;
  std::optional<std::int64_t> people;
  bool isImported = false;

  bool operator==(const SessionRow&) const = default;
};

struct FolderScreenState {
  FolderRef folder;
  TolvaCore::SessionType sessionType = TolvaCore::SessionType::individual;
  std::vector<SessionRow> sessions;
  std::optional<std::int64_t> transcriptRetentionYears;
  bool operator==(const FolderScreenState&) const = default;
};

}  // namespace tolva::RecordingControl
