#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "AudioIO/ResamplingKernel.hpp"

namespace tolva::AudioIO {

// Converts an unbounded stream block by block. Its outputs are exactly those
// of ResampledSource over the same input: the random-access formula evaluated
// as input arrives, with zeros before the first and after the last frame.
// A value; not safe to share between threads while it is being fed.
struct StreamResampler {
  ResamplingKernel kernel;
  std::vector<float> pending;      // input still needed, from `pendingStart`
  std::int64_t pendingStart = 0;   // negative at first: zeros stand before the stream
  std::int64_t received = 0;       // input frames received (padding not counted)
  std::int64_t nextOutput = 0;

  StreamResampler(double fromRate, double toRate);

  // Takes the next block and returns the outputs whose input context is now
  // complete (possibly none). Equal rates hand the block back untouched.
  std::vector<float> process(std::span<const float> block);

  // Ends the input and returns every remaining output; over the whole stream
  // there are ceil(received * up / down) outputs.
  std::vector<float> flush();

 private:
  std::vector<float> produceUpTo(std::int64_t target);
};

}  // namespace tolva::AudioIO
