#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// Where a recording came from; stored as its raw text.
enum class RecordingSource { recordedInApp, imported };

template <>
struct RawCases<RecordingSource> {
  static constexpr bool listable = false;
  static constexpr RawCase<RecordingSource> table[] = {
      {RecordingSource::recordedInApp, "recordedInApp"},
      {RecordingSource::imported, "imported"},
  };
};

}  // namespace tolva::TolvaCore
