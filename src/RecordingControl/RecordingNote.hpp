#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>
#include <variant>

namespace tolva::RecordingControl {

// A note kept for the screens about a recording that ended unusually.
struct RecordingNote {
  struct Kind {
    // Rebuilt from its journal and segments after a restart and saved.
    struct CutOff {
      double savedSeconds = 0;
      bool operator==(const CutOff&) const = default;
    };
    struct RecordedFromOutside {
      bool operator==(const RecordedFromOutside&) const = default;
    };
    struct KeptForLater {
      bool operator==(const KeptForLater&) const = default;
    };
    std::variant<CutOff, RecordedFromOutside, KeptForLater> value;
    bool operator==(const Kind&) const = default;
  };

  TolvaCore::Uuid id;
  Kind kind;
  std::optional<TolvaCore::Uuid> sessionID;
  TolvaCore::Date startedAt;

  // A note with a new random id.
  static RecordingNote make(Kind kind, std::optional<TolvaCore::Uuid> sessionID, TolvaCore::Date startedAt) {
    return {TolvaCore::Uuid::random(), std::move(kind), sessionID, startedAt};
  }

  bool operator==(const RecordingNote&) const = default;
};

}  // namespace tolva::RecordingControl
