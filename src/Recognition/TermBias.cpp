#include "Recognition/TermBias.hpp"

#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>
#include <span>

namespace tolva::Recognition {
namespace {

void raise(std::map<std::int64_t, float>& boosts, std::int64_t token, float boost) {
  auto [entry, added] = boosts.try_emplace(token, boost);
  if (!added && entry->second < boost) entry->second = boost;
}

TokenList textTokens(const WhisperRuntime::WhisperTokenizer& tokenizer, const std::string& text) {
  TokenList kept;
  const auto specialBegin = tokenizer.specialTokens().specialTokenBegin;
  for (const auto token : tokenizer.encode(text)) {
    if (token < specialBegin) kept.push_back(token);
  }
  return kept;
}

}  // namespace

TermBias TermBias::make(const std::vector<TokenList>& wordStarts, const std::vector<TokenList>& continuations,
                        TermBiasStrength strength) {
  TermBias bias;
  bias.strength = strength;
  for (const auto& list : wordStarts) {
    if (!list.empty()) bias.wordStarts.push_back(list);
  }
  for (const auto& list : continuations) {
    if (list.size() > 1) bias.continuations.push_back(list);
  }
  for (const auto* lists : {&bias.wordStarts, &bias.continuations}) {
    for (const auto& list : *lists) bias.longest = std::max(bias.longest, static_cast<std::int64_t>(list.size()));
  }
  return bias;
}

std::map<std::int64_t, float> TermBias::boosts(const TokenList& tokens) const {
  std::map<std::int64_t, float> boosts;
  if (strength.start > 0) {
    for (const auto& list : wordStarts) raise(boosts, list.front(), strength.start);
  }
  if (strength.continuation > 0 && longest >= 1) {
    const auto recentCount = std::min<std::size_t>(tokens.size(), static_cast<std::size_t>(longest - 1));
    const std::span<const std::int64_t> recent(tokens.end() - static_cast<std::ptrdiff_t>(recentCount), tokens.end());
    for (const auto* lists : {&wordStarts, &continuations}) {
      for (const auto& list : *lists) {
        for (std::size_t j = 1; j < list.size(); ++j) {
          if (recent.size() < j) break;
          if (std::equal(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(j), recent.end() - static_cast<std::ptrdiff_t>(j))) {
            raise(boosts, list[j], strength.continuation);
          }
        }
      }
    }
  }
  return boosts;
}

std::optional<TermBias> makeTermBias(const std::vector<std::string>& terms, TermBiasStrength strength,
                                     const WhisperRuntime::WhisperTokenizer* tokenizer) {
  if (tokenizer == nullptr) return std::nullopt;
  std::vector<TokenList> wordStarts, continuations;
  for (const auto& term : terms) {
    const std::string trimmed(TolvaCore::trimmingWhitespaceAndNewlines(term));
    if (trimmed.empty()) continue;
    wordStarts.push_back(textTokens(*tokenizer, " " + trimmed));
    continuations.push_back(textTokens(*tokenizer, trimmed));
  }
  auto bias = TermBias::make(wordStarts, continuations, strength);
  if (bias.wordStarts.empty() && bias.continuations.empty()) return std::nullopt;
  return bias;
}

}  // namespace tolva::Recognition
