#pragma once

namespace tolva::SoundTransfer {

// What sound transfer is doing, or what holds it back.
enum class SoundActivity { idle, sending, interrupted, waitingForWiFi, lowDataMode, offline, storageFull, paused };

}  // namespace tolva::SoundTransfer
