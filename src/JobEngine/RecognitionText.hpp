#pragma once
#include "TolvaCore/RawRecognition.hpp"

#include <optional>
#include <string>

// The texts around one recognition call: the prompt a chunk is given, and
// the clean-up of what comes back. Pure; safe from any thread.
namespace tolva::JobEngine::RecognitionText {

// The request's prompt and the previous chunk's text, each trimmed of white
// space and line breaks, the empty ones dropped, joined by one space (the
// prompt first); none when nothing is left.
std::optional<std::string> promptText(const std::optional<std::string>& prompt,
                                      const std::optional<std::string>& previous);

// `text` without the bidirectional marks, embeddings, overrides and isolates
// (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), which would steer how
// the transcript is shown rather than what was said. Every other scalar
// stays, in order; invalid UTF-8 bytes are kept as they are.
std::string removingDirectionControls(const std::string& text);

// The recognition with the clean-up applied to its text and every word's
// text; the rest unchanged.
TolvaCore::RawRecognition removingDirectionControls(const TolvaCore::RawRecognition& recognition);

}  // namespace tolva::JobEngine::RecognitionText
