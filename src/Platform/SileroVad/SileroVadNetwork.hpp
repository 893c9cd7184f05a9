#pragma once
#include <array>
#include <filesystem>
#include <span>
#include <vector>

#include "Platform/SileroVad/SileroVadState.hpp"
#include "Platform/SileroVad/SileroVadWeights.hpp"

namespace tolva::SileroVad {

// The Silero VAD network at 16 kHz: a learned STFT front end, four
// convolution blocks, an LSTM cell whose state runs through the stream, and a
// decoder giving one speech probability per step of 512 samples (32 ms).
// Immutable after construction: several threads may score at once, each with
// its own state.
class SileroVadNetwork {
 public:
  static constexpr std::size_t stepSamples = SileroVadDimensions::stepSamples;

  // Reads the weights from an ONNX model file. Throws SileroVadError as
  // readSileroVadWeights does.
  explicit SileroVadNetwork(const std::filesystem::path& modelFile);

  // Scores `samples` (16 kHz, a whole number of steps) as the continuation of
  // the stream in `state`, and leaves `state` after the last step. Returns one
  // probability from 0 to 1 per step, in order. Scoring a sound in one call
  // or in several calls that pass the state on gives the same probabilities,
  // up to float32 rounding: the matrix products sum in an order that depends
  // on the number of steps and on BLAS's threads.
  // Working memory grows with the length (about 20 kB per step), so callers
  // score long sound in blocks. Throws std::invalid_argument when the length
  // is not a multiple of stepSamples.
  std::vector<float> score(std::span<const float> samples, SileroVadState& state) const;

 private:
  std::vector<float> stftMagnitudes(std::span<const float> signal, std::size_t steps) const;
  std::vector<float> encoderBlock(std::size_t block, const std::vector<float>& input,
                                  std::size_t steps, std::size_t timeIn) const;
  std::vector<float> decode(const std::vector<float>& features, std::size_t steps,
                            SileroVadState& state) const;

  SileroVadWeights weights_;
  std::vector<float> rnnBias_;  // bias_ih + bias_hh: the cell always adds both
  std::array<std::vector<float>, SileroVadDimensions::encoderBlocks> encoderTapMajor_;
};

}  // namespace tolva::SileroVad
