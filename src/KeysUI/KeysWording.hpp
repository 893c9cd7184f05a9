#pragma once
// The words and small rules the key transfer screens compute: a pairing
// failure's sentence, an answer code's countdown, when a pasted code may be
// used, and how a recovery key is laid out and spoken.
#include "KeysUI/PairingState.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::KeysUI {

// The empty text when there is no failure.
std::string pairingFailureMessage(const std::optional<PairingFailure>& failure);

// "Works for 1:42 more" while `secondsLeft` is above zero (rounded up, so it
// never reads 0:00); nothing once the code has run out.
std::optional<std::string> codeCountdown(double secondsLeft);

// "Use" takes a pasted code only when something but white space was pasted
// and no call runs; the code itself is handed on untrimmed.
bool canUsePastedCode(const std::string& typedCode, bool isWorking);

// One row for fewer than five groups (the text unchanged), else the first
// four groups and the rest, empty groups dropped.
std::vector<std::string> recoveryKeyRows(const std::string& key);
// Every character, dashes included, joined by single spaces.
std::string spokenRecoveryKey(const std::string& key);

}  // namespace tolva::KeysUI
