#pragma once
#include "TolvaCore/Json.hpp"

#include <compare>
#include <cstdint>
#include <functional>

namespace tolva::TolvaCore {

// One speaker within one diarization. Every integer is a speaker; speakers
// are taken in ascending order of their number wherever order matters.
struct SpeakerID {
  std::int64_t rawValue = 0;

  auto operator<=>(const SpeakerID&) const = default;
};

// The bare JSON integer, never an object. Maps keyed by speaker are written
// with encodeFlatMap.
template <>
struct Coding<SpeakerID> {
  static Json encode(SpeakerID id) { return id.rawValue; }
  static SpeakerID decode(const Json& json) { return SpeakerID{decodeInteger(json)}; }
};

}  // namespace tolva::TolvaCore

template <>
struct std::hash<tolva::TolvaCore::SpeakerID> {
  std::size_t operator()(tolva::TolvaCore::SpeakerID id) const noexcept {
    return std::hash<std::int64_t>{}(id.rawValue);
  }
};
