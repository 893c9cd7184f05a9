#pragma once
#include "TolvaCore/RawEnumeration.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>

namespace tolva::Records {

// Where a session's sound lives; stored as its raw text in `session.sound_state`.
enum class SoundState {
  here,     // on this device, nothing waiting to be sent
  inCloud,  // in the cloud, no full copy here
  sending,  // a send pass is uploading its parts
  waiting,  // split into parts, at least one still to send
};

// A session's sound at a glance.
struct SoundSummary {
  TolvaCore::Uuid sessionID;
  SoundState state = SoundState::here;
  std::int64_t partCount = 0;
  std::int64_t partsHere = 0;
  std::int64_t partsInCloud = 0;
  std::int64_t byteCount = 0;
  std::int64_t bytesHere = 0;
  std::int64_t bytesInCloud = 0;

  bool hasSoundHere() const { return state != SoundState::inCloud; }
  bool isAllInCloud() const { return partCount >= 1 && partsInCloud == partCount; }
  bool isAllHere() const { return partCount >= 1 && partsHere == partCount; }
  bool operator==(const SoundSummary&) const = default;
};

}  // namespace tolva::Records

template <>
struct tolva::TolvaCore::RawCases<tolva::Records::SoundState> {
  using T = tolva::Records::SoundState;
  static constexpr bool listable = true;
  static constexpr RawCase<T> table[] = {
      {T::here, "here"}, {T::inCloud, "inCloud"}, {T::sending, "sending"}, {T::waiting, "waiting"}};
};
