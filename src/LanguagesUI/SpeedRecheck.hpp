#pragma once
// The offer to measure this device's speed again, as the application core's
// recheck reports it, and the sentence each of its states shows.
#include <functional>
#include <string>

namespace tolva::LanguagesUI {

enum class SpeedRecheckState { idle, running, stillTooSlow, failed };

// The state's sentence.
std::string speedRecheckNote(SpeedRecheckState state);
// Still too slow and failed read as cautions.
bool isCaution(SpeedRecheckState state);

// A snapshot of the recheck: the screens are given a new one on every change.
struct SpeedRecheckOffer {
  SpeedRecheckState state = SpeedRecheckState::idle;
  std::function<void()> run;  // starts a new measurement; main thread
};

}  // namespace tolva::LanguagesUI
