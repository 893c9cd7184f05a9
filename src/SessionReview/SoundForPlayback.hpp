#pragma once

namespace tolva::SessionReview {

// The answer of making a recording's sound present on this device: ready, or
// why it is not here.
enum class SoundForPlayback {
  ready,
  notInICloud,   // the recording device has not sent the sound yet
  noConnection,  // fetching the sound failed
  damaged,       // the sound arrived damaged
};

}  // namespace tolva::SessionReview
