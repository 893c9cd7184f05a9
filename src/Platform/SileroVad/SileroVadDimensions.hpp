#pragma once
#include <array>
#include <cstddef>

namespace tolva::SileroVad {

// The hyper-parameters of the network's 16 kHz branch. The model file reader
// checks every weight against them, so the forward pass can rely on them.
struct SileroVadDimensions {
  static constexpr int sampleRate = 16000;
  // Each step scores this many new samples, seen after the last
  // `contextSamples` of the step before (zeros before the first step).
  static constexpr std::size_t stepSamples = 512;
  static constexpr std::size_t contextSamples = 64;
  static constexpr std::size_t windowSamples = contextSamples + stepSamples;

  // The front end: a learned STFT basis over `filterLength` samples every
  // `hopLength`, after mirroring `reflectPadding` samples past the window end.
  static constexpr std::size_t filterLength = 256;
  static constexpr std::size_t hopLength = 128;
  static constexpr std::size_t reflectPadding = 64;
  static constexpr std::size_t frequencyBins = filterLength / 2 + 1;
  static constexpr std::size_t stftFrames =
      (windowSamples + reflectPadding - filterLength) / hopLength + 1;

  // Four convolution blocks (kernel 3, padding 1, ReLU) over the STFT frames.
  static constexpr std::size_t encoderBlocks = 4;
  static constexpr std::size_t kernelSize = 3;
  static constexpr std::array<std::size_t, encoderBlocks + 1> encoderChannels{frequencyBins, 128, 64,
                                                                              64, 128};
  static constexpr std::array<std::size_t, encoderBlocks> encoderStrides{1, 2, 2, 1};

  // The LSTM cell of the decoder; its gates are stacked as input, forget,
  // cell and output, `hiddenSize` rows each.
  static constexpr std::size_t hiddenSize = 128;
  static constexpr std::size_t gateRows = 4 * hiddenSize;
};

}  // namespace tolva::SileroVad
