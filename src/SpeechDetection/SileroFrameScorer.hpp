#pragma once
#include <filesystem>
#include <span>
#include <vector>

#include "Platform/SileroVad/SileroVadNetwork.hpp"

namespace tolva::SpeechDetection {

// Speech probabilities of frames of a fixed length with the Silero VAD
// network, which itself scores steps of 512 samples. A frame's probability is
// the mean of its steps' probabilities: the share of the frame the network
// hears as speech, weighted by its confidence. A frame that is speech
// throughout stays near the network's own values (above 0.9 where it is
// sure), one with a single confident step among silence stays low, and the
// region thresholds downstream keep their meaning (0.9: speech across the
// frame; 0.25: speech in part of it). A maximum would let one 32 ms blip mark
// a quarter second as speech; the last step alone would forget the rest.
// Immutable: safe from any thread, each stream with its own state.
class SileroFrameScorer {
 public:
  // Loads the network; throws SileroVad::SileroVadError for an unusable
  // file. `frameSamples` must be a positive multiple of 512
  // (std::invalid_argument otherwise).
  SileroFrameScorer(const std::filesystem::path& modelFile, std::size_t frameSamples);

  // One probability per frame of `block` (whole frames, except that the
  // last may be short: it is completed with silence to whole steps, and only
  // the steps that hold its samples count). Continues the stream in `state`.
  std::vector<float> scoreFrames(std::span<const float> block, SileroVad::SileroVadState& state) const;

 private:
  SileroVad::SileroVadNetwork network_;
  std::size_t frameSamples_;
};

}  // namespace tolva::SpeechDetection
