#pragma once
// Word timings from the decoder's cross-attention: the alignment heads'
// attention is normalised per head over the tokens, median-filtered over
// time, averaged over the heads, and a dynamic time warping path through it
// gives each token the encoder frame where it starts (50 frames per second).
#include "Platform/WhisperRuntime/TranscriptionSegment.hpp"
#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tolva::WhisperRuntime {

// The cheapest monotonic path from (0, 0) to (rows − 1, columns − 1) through
// `cost` ([rows, columns]), as (row, column) pairs in order.
std::vector<std::pair<std::int64_t, std::int64_t>> dynamicTimeWarp(const std::vector<float>& cost, std::int64_t rows,
                                                                   std::int64_t columns);

// Splits tokens into words: at every character for languages written
// without spaces (zh, ja, th, lo, my, yue), else before a leading space or a
// punctuation mark. A word never ends inside a multi-byte character.
std::vector<std::pair<std::string, std::vector<std::int64_t>>> splitToWordTokens(const WhisperTokenizer& tokenizer,
                                                                                 const std::vector<std::int64_t>& tokens,
                                                                                 const std::string& language);

struct AlignmentInput {
  std::vector<std::int64_t> textTokens;         // the window's text tokens, in order
  std::vector<float> tokenProbabilities;        // one per text token
  std::vector<float> weights;                   // textTokens + 1 rows of heads × frames: the step predicting each
                                                // text token, then the step predicting what follows the last
  std::int64_t heads = 0;
  std::int64_t frames = 0;                      // encoder frames per window
  std::int64_t audioFrames = 0;                 // encoder frames that hold the window's samples
};

// Timings in seconds from the window's start. Opening punctuation joins the
// word after it and closing punctuation the word before it; a word that gave
// its tokens away stays in the list with empty text.
std::vector<WordTiming> alignWords(const WhisperTokenizer& tokenizer, const AlignmentInput& input, const std::string& language);

}  // namespace tolva::WhisperRuntime
