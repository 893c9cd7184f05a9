#pragma once
// The control tokens of a Whisper vocabulary, found by their text in
// "tokenizer.json". Every id below `specialTokenBegin` is ordinary text;
// every id from `timeTokenBegin` on is a timestamp of 0.02 s per step.
#include <cstdint>

namespace tolva::WhisperRuntime {

struct SpecialTokens {
  std::int64_t endToken = 0;            // "<|endoftext|>"
  std::int64_t startOfTranscript = 0;   // "<|startoftranscript|>"
  std::int64_t translate = 0;           // "<|translate|>"
  std::int64_t transcribe = 0;          // "<|transcribe|>"
  std::int64_t startOfPrevious = -1;    // "<|startofprev|>", -1 when absent
  std::int64_t noSpeech = -1;           // "<|nospeech|>" or "<|nocaptions|>", -1 when absent
  std::int64_t noTimestamps = 0;        // "<|notimestamps|>"
  std::int64_t timeTokenBegin = 0;      // "<|0.00|>"
  std::int64_t specialTokenBegin = 0;   // the first control token ("<|endoftext|>")

  bool operator==(const SpecialTokens&) const = default;
};

}  // namespace tolva::WhisperRuntime
