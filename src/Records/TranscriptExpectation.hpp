#pragma once
#include "Records/SyncDevice.hpp"

#include <optional>

namespace tolva::Records {

// What this device should expect of a recording's transcript.
struct TranscriptExpectation {
  enum class Kind {
    waiting,  // another device is expected to transcribe it (`waitingFor`, when one is known)
    present,  // the machine transcript is here
    here,     // this device transcribes it
  };

  Kind kind = Kind::here;
  std::optional<SyncDevice> waitingFor;

  static TranscriptExpectation waiting(std::optional<SyncDevice> device) { return {Kind::waiting, std::move(device)}; }
  static TranscriptExpectation present() { return {Kind::present, std::nullopt}; }
  static TranscriptExpectation here() { return {Kind::here, std::nullopt}; }

  bool operator==(const TranscriptExpectation&) const = default;
};

}  // namespace tolva::Records
