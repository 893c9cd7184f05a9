#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::Modes {

// How the speakers of a transcript are labelled; stored as its raw text.
enum class SpeakerLabeling { ownerAndOthers, numbered, lecturerAndAudience };

}  // namespace tolva::Modes

template <>
struct tolva::TolvaCore::RawCases<tolva::Modes::SpeakerLabeling> {
  static constexpr bool listable = false;
  static constexpr RawCase<Modes::SpeakerLabeling> table[] = {
      {Modes::SpeakerLabeling::ownerAndOthers, "ownerAndOthers"},
      {Modes::SpeakerLabeling::numbered, "numbered"},
      {Modes::SpeakerLabeling::lecturerAndAudience, "lecturerAndAudience"},
  };
};
