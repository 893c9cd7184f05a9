#include "Platform/SileroVad/SileroVadNetwork.hpp"

#include <cblas.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tolva::SileroVad {
namespace {

using Dims = SileroVadDimensions;

// out[rows × cols] = a[rows × inner] · bᵀ, with b stored [cols × inner] as
// the checkpoint stores a layer's weight ([out, in]).
void multiplyByTransposed(const float* a, const float* b, float* out, std::size_t rows,
                          std::size_t cols, std::size_t inner) {
  cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, static_cast<int>(rows),
              static_cast<int>(cols), static_cast<int>(inner), 1.0f, a, static_cast<int>(inner), b,
              static_cast<int>(inner), 0.0f, out, static_cast<int>(cols));
}

float sigmoid(float x) { return 1.0f / (1.0f + std::exp(-x)); }

// tanh through exp: the library's tanhf costs several times as much, and the
// cell evaluates it twice per unit and step.
float hyperbolicTangent(float x) { return 1.0f - 2.0f / (std::exp(2.0f * x) + 1.0f); }

}  // namespace

SileroVadNetwork::SileroVadNetwork(const std::filesystem::path& modelFile)
    : weights_(readSileroVadWeights(modelFile)), rnnBias_(Dims::gateRows) {
  for (std::size_t row = 0; row < Dims::gateRows; ++row) {
    rnnBias_[row] = weights_.rnnBiasIh.values[row] + weights_.rnnBiasHh.values[row];
  }
  // [out, in, tap] becomes [out, tap, in], so that a receptive field unfolds
  // as whole input frames one after another.
  for (std::size_t block = 0; block < Dims::encoderBlocks; ++block) {
    const std::size_t in = Dims::encoderChannels[block];
    const std::size_t out = Dims::encoderChannels[block + 1];
    const std::vector<float>& weight = weights_.encoder[block].weight.values;
    std::vector<float>& tapMajor = encoderTapMajor_[block];
    tapMajor.resize(weight.size());
    for (std::size_t o = 0; o < out; ++o) {
      for (std::size_t c = 0; c < in; ++c) {
        for (std::size_t tap = 0; tap < Dims::kernelSize; ++tap) {
          tapMajor[(o * Dims::kernelSize + tap) * in + c] = weight[(o * in + c) * Dims::kernelSize + tap];
        }
      }
    }
  }
}

std::vector<float> SileroVadNetwork::score(std::span<const float> samples,
                                           SileroVadState& state) const {
  if (samples.size() % stepSamples != 0) {
    throw std::invalid_argument("sound to score must be a whole number of 512-sample steps");
  }
  const std::size_t steps = samples.size() / stepSamples;
  if (steps == 0) return {};

  // Each step's window is the context followed by its own samples, so the
  // windows are overlapping slices of one signal.
  std::vector<float> signal(Dims::contextSamples + samples.size());
  std::copy(state.context.begin(), state.context.end(), signal.begin());
  std::copy(samples.begin(), samples.end(), signal.begin() + Dims::contextSamples);

  // The front end and the encoder see only the sound, so every step of the
  // call goes through them together; only the decoder cell runs step by step.
  std::vector<float> features = stftMagnitudes(signal, steps);
  std::size_t time = Dims::stftFrames;
  for (std::size_t block = 0; block < Dims::encoderBlocks; ++block) {
    features = encoderBlock(block, features, steps, time);
    time = (time - 1) / Dims::encoderStrides[block] + 1;
  }

  std::copy(signal.end() - Dims::contextSamples, signal.end(), state.context.begin());
  return decode(features, steps, state);
}

// [steps × stftFrames × frequencyBins]: the magnitude of the learned STFT of
// each window, its end mirrored (without repeating the last sample) so the
// last frame is whole.
std::vector<float> SileroVadNetwork::stftMagnitudes(std::span<const float> signal,
                                                    std::size_t steps) const {
  constexpr std::size_t frames = Dims::stftFrames;
  constexpr std::size_t length = Dims::filterLength;
  constexpr std::size_t bins = Dims::frequencyBins;
  std::vector<float> framed(steps * frames * length);
  for (std::size_t step = 0; step < steps; ++step) {
    const float* window = signal.data() + step * stepSamples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
      float* row = framed.data() + (step * frames + frame) * length;
      for (std::size_t i = 0; i < length; ++i) {
        const std::size_t position = frame * Dims::hopLength + i;
        row[i] = position < Dims::windowSamples ? window[position]
                                                : window[2 * (Dims::windowSamples - 1) - position];
      }
    }
  }
  std::vector<float> spectrum(steps * frames * 2 * bins);
  multiplyByTransposed(framed.data(), weights_.stftForwardBasis.values.data(), spectrum.data(),
                       steps * frames, 2 * bins, length);
  std::vector<float> magnitudes(steps * frames * bins);
  for (std::size_t row = 0; row < steps * frames; ++row) {
    const float* real = spectrum.data() + row * 2 * bins;
    const float* imaginary = real + bins;
    for (std::size_t bin = 0; bin < bins; ++bin) {
      magnitudes[row * bins + bin] = std::sqrt(real[bin] * real[bin] + imaginary[bin] * imaginary[bin]);
    }
  }
  return magnitudes;
}

// encoder.N: Conv1d(kernel 3, padding 1, its stride) and ReLU over the frames
// of each step separately; [steps × timeIn × in] becomes [steps × timeOut × out].
std::vector<float> SileroVadNetwork::encoderBlock(std::size_t block, const std::vector<float>& input,
                                                  std::size_t steps, std::size_t timeIn) const {
  const std::size_t in = Dims::encoderChannels[block];
  const std::size_t out = Dims::encoderChannels[block + 1];
  const std::size_t stride = Dims::encoderStrides[block];
  const std::size_t timeOut = (timeIn - 1) / stride + 1;
  constexpr std::size_t kernel = Dims::kernelSize;

  // Unfold each output position's receptive field: its input frames side by
  // side, zeros where it reaches into the padding.
  std::vector<float> unfolded(steps * timeOut * kernel * in, 0.0f);
  for (std::size_t step = 0; step < steps; ++step) {
    for (std::size_t t = 0; t < timeOut; ++t) {
      float* row = unfolded.data() + (step * timeOut + t) * kernel * in;
      for (std::size_t tap = 0; tap < kernel; ++tap) {
        const std::size_t source = t * stride + tap;  // position + 1, for the padding
        if (source < 1 || source > timeIn) continue;
        const float* frame = input.data() + (step * timeIn + source - 1) * in;
        std::copy(frame, frame + in, row + tap * in);
      }
    }
  }
  const std::vector<float>& bias = weights_.encoder[block].bias.values;
  std::vector<float> output(steps * timeOut * out);
  multiplyByTransposed(unfolded.data(), encoderTapMajor_[block].data(), output.data(), steps * timeOut,
                       out, kernel * in);
  for (std::size_t row = 0; row < steps * timeOut; ++row) {
    for (std::size_t channel = 0; channel < out; ++channel) {
      float& value = output[row * out + channel];
      value = std::max(0.0f, value + bias[channel]);
    }
  }
  return output;
}

// decoder: the LSTM cell over the steps in order, then ReLU, a 1×1
// convolution to one value and a sigmoid for each step.
std::vector<float> SileroVadNetwork::decode(const std::vector<float>& features, std::size_t steps,
                                            SileroVadState& state) const {
  constexpr std::size_t hidden = Dims::hiddenSize;
  std::vector<float> gates(steps * Dims::gateRows);
  multiplyByTransposed(features.data(), weights_.rnnWeightIh.values.data(), gates.data(), steps,
                       Dims::gateRows, hidden);

  std::vector<float> probabilities(steps);
  const float* outputWeight = weights_.decoderWeight.values.data();
  for (std::size_t step = 0; step < steps; ++step) {
    float* g = gates.data() + step * Dims::gateRows;
    for (std::size_t row = 0; row < Dims::gateRows; ++row) g[row] += rnnBias_[row];
    cblas_sgemv(CblasRowMajor, CblasNoTrans, static_cast<int>(Dims::gateRows), static_cast<int>(hidden),
                1.0f, weights_.rnnWeightHh.values.data(), static_cast<int>(hidden), state.hidden.data(), 1,
                1.0f, g, 1);
    float logit = weights_.decoderBias.values[0];
    for (std::size_t unit = 0; unit < hidden; ++unit) {
      const float inputGate = sigmoid(g[unit]);
      const float forgetGate = sigmoid(g[hidden + unit]);
      const float candidate = hyperbolicTangent(g[2 * hidden + unit]);
      const float outputGate = sigmoid(g[3 * hidden + unit]);
      state.cell[unit] = forgetGate * state.cell[unit] + inputGate * candidate;
      state.hidden[unit] = outputGate * hyperbolicTangent(state.cell[unit]);
      logit += outputWeight[unit] * std::max(0.0f, state.hidden[unit]);
    }
    probabilities[step] = sigmoid(logit);
  }
  return probabilities;
}

}  // namespace tolva::SileroVad
