#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::TolvaCore {

// The role of a speaker in a transcript; stored as its raw text.
enum class SpeakerRole { owner, participant, lecturer, audience };

template <>
struct RawCases<SpeakerRole> {
  static constexpr bool listable = false;
  static constexpr RawCase<SpeakerRole> table[] = {
      {SpeakerRole::owner, "owner"},
      {SpeakerRole::participant, "participant"},
      {SpeakerRole::lecturer, "lecturer"},
      {SpeakerRole::audience, "audience"},
  };
};

}  // namespace tolva::TolvaCore
