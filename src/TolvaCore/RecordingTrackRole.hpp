#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// Which source a recording track records: the microphone, or the sound of
// other applications. Stored as its raw text.
enum class RecordingTrackRole { microphone, system };

template <>
struct RawCases<RecordingTrackRole> {
  static constexpr bool listable = true;
  static constexpr RawCase<RecordingTrackRole> table[] = {
      {RecordingTrackRole::microphone, "microphone"},
      {RecordingTrackRole::system, "system"},
  };
};

}  // namespace tolva::TolvaCore
