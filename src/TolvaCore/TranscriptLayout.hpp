#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// How a transcript is presented; stored as its raw text.
enum class TranscriptLayout { speakerTurns, prose };

template <>
struct RawCases<TranscriptLayout> {
  static constexpr bool listable = false;
  static constexpr RawCase<TranscriptLayout> table[] = {
      {TranscriptLayout::speakerTurns, "speakerTurns"},
      {TranscriptLayout::prose, "prose"},
  };
};

}  // namespace tolva::TolvaCore
