#pragma once
// Readable failure messages for the core values these tests compare.
#include "TolvaCore/SpeakerCountHint.hpp"
#include "TolvaCore/SpeakerTurn.hpp"

#include <ostream>

namespace tolva::TolvaCore {

inline void PrintTo(const SpeakerTurn& turn, std::ostream* out) {
  *out << turn.speaker.rawValue << "@[" << turn.range.start << ", " << turn.range.end << ")";
}

inline void PrintTo(const SpeakerID& id, std::ostream* out) { *out << "speaker " << id.rawValue; }

inline void PrintTo(const SpeakerCountHint& hint, std::ostream* out) { *out << hint.toJson().dump(); }

}  // namespace tolva::TolvaCore
