#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/StopToken.hpp"

namespace tolva::SpeechDetection {

// Scores the frames of one block, in order, continuing whatever stream it
// keeps: one result per frame of `frameSamples`, the last one possibly short.
using BlockScorer = std::function<std::vector<float>(std::span<const float> block)>;

// Cuts the whole of `source` into frames of `frameSamples` (at least 1) from
// sample 0, reads it in blocks of max(framesPerBlock, 1) frames and scores
// each block. Reports 0 before the first read and the fraction read after
// each block, so a non-empty source ends with exactly 1. Checks `stop` before
// each read (CancellationError). Throws SpeechDetectionError::shortRead when
// a read returns another number of samples than asked for; passes on the
// failures of the source and of `scoreBlock`, and then returns nothing.
std::vector<float> scoreFrames(TolvaCore::PCMSource& source, std::int64_t frameSamples,
                               std::int64_t framesPerBlock, const TolvaCore::ProgressHandler& progress,
                               const TolvaCore::StopToken& stop, const BlockScorer& scoreBlock);

}  // namespace tolva::SpeechDetection
