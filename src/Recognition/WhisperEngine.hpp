#pragma once
#include "Platform/WhisperRuntime/WhisperPipeline.hpp"
#include "Recognition/TermBiasStrength.hpp"

#include <memory>
#include <string>
#include <vector>

namespace tolva::Recognition {

// A loaded runtime with the recogniser's text decoder and seeker installed,
// and the terms whose bias is installed in that decoder. Used on the
// recogniser's executor only.
struct WhisperEngine {
  std::unique_ptr<WhisperRuntime::WhisperPipeline> kit;
  std::vector<std::string> favoured;  // empty at creation

  // Installs the bias for `terms` unless they equal `favoured` (same strings,
  // same order): one TermBiasFilter, or no filter when no term gives tokens.
  void installTermBias(const std::vector<std::string>& terms, TermBiasStrength strength);

  // Whether the model transcribes the Whisper code `language`: only "en" on
  // an English-only model; on a multilingual one the tokenizer must hold its
  // language token.
  bool supports(const std::string& language) const;

  // The prompt's text tokens after a space, trimmed; none for a blank prompt
  // or without a tokenizer.
  std::vector<std::int64_t> promptTokens(const std::string& prompt) const;
};

}  // namespace tolva::Recognition
