#pragma once
// How repetitive a transcript is: its UTF-8 length over its zlib-compressed
// length. Looping output compresses well and scores high; "" scores 0.
#include <string_view>

namespace tolva::WhisperRuntime {

float compressionRatio(std::string_view text);

}  // namespace tolva::WhisperRuntime
