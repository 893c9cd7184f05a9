#pragma once
#include "Platform/WhisperRuntime/TranscriptionSegment.hpp"
#include "TolvaCore/RawRecognition.hpp"

#include <string>
#include <vector>

namespace tolva::Recognition {

// A chunk's result from the runtime's text and segments: no segments give
// RawRecognition::empty(); words in order with times clamped to [0, duration]
// (an end before its start takes the start); text trimmed of white space and
// line breaks; the mean log probability weighted by token counts, the largest
// compression ratio, and the no-speech probability weighted by segment
// durations (plain means when the weights add up to 0). Throws
// RecognitionError::wordTimingsUnavailable when words are required, the text
// is not empty and no word came back.
TolvaCore::RawRecognition assembleRecognition(const std::string& text,
                                              const std::vector<WhisperRuntime::TranscriptionSegment>& segments,
                                              bool requireWords, double durationSeconds);

}  // namespace tolva::Recognition
