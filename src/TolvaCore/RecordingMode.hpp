#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// What kind of conversation a recording is; stored as its raw text.
enum class RecordingMode { session, meeting, lecture, conversation };

template <>
struct RawCases<RecordingMode> {
  static constexpr bool listable = true;
  static constexpr RawCase<RecordingMode> table[] = {
      {RecordingMode::session, "session"},
      {RecordingMode::meeting, "meeting"},
      {RecordingMode::lecture, "lecture"},
      {RecordingMode::conversation, "conversation"},
  };
};

}  // namespace tolva::TolvaCore
