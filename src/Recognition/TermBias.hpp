#pragma once
#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"
#include "Recognition/TermBiasStrength.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolva::Recognition {

using TokenList = std::vector<std::int64_t>;

// The token lists of favoured terms and how strongly to favour them.
struct TermBias {
  std::vector<TokenList> wordStarts;     // each term as a word of its own (after a space); never empty
  std::vector<TokenList> continuations;  // each term written without a space; two tokens or more
  TermBiasStrength strength;
  std::int64_t longest = 0;  // the longest list of both kinds; 0 without lists

  // Keeps the non-empty word starts and the continuations of more than one
  // token, each in their order.
  static TermBias make(const std::vector<TokenList>& wordStarts, const std::vector<TokenList>& continuations,
                       TermBiasStrength strength);

  // The logit to add per token after `tokens` (the sequence so far): the
  // start boost for every term's first token, the continuation boost for the
  // next token of every term whose beginning ends `tokens`. A token gets the
  // largest boost any rule gives it; boosts never add up.
  std::map<std::int64_t, float> boosts(const TokenList& tokens) const;

  bool operator==(const TermBias&) const = default;
};

// The bias for `terms` in `tokenizer`'s vocabulary: terms trimmed of white
// space and line breaks, empty ones dropped, control tokens left out. None
// without a tokenizer or when no term gives a usable token list.
std::optional<TermBias> makeTermBias(const std::vector<std::string>& terms, TermBiasStrength strength,
                                     const WhisperRuntime::WhisperTokenizer* tokenizer);

}  // namespace tolva::Recognition
