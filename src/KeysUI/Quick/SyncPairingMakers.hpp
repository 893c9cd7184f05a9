#pragma once
// The pairing models of this module as the sync screens make them: the new
// device's for the turn-on flow, the existing device's for the settings page.
#include "KeysUI/Quick/CodeCountdown.hpp"
#include "KeysUI/Quick/CodeScanner.hpp"
#include "ScreenRuntime/ScreenClock.hpp"
#include "SyncUI/Quick/PairingMakers.hpp"

#include <optional>

namespace tolva::KeysUI {

// `clock` must outlive every model made; `wallNow` times the answers'
// countdowns. Each model gets a scanner of its own reading from `scanning`,
// or none (codes are only pasted) when it is absent.
SyncUI::PairingMakers syncPairingMakers(ScreenRuntime::ScreenClock& clock, CodeCountdown::WallClock wallNow,
                                        std::optional<CodeScanner::Source> scanning);

}  // namespace tolva::KeysUI
