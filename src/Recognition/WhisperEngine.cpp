#include "Recognition/WhisperEngine.hpp"

#include "Recognition/TermBiasFilter.hpp"
#include "TolvaCore/TextTrimming.hpp"

namespace tolva::Recognition {

void WhisperEngine::installTermBias(const std::vector<std::string>& terms, TermBiasStrength strength) {
  if (terms == favoured) return;
  favoured = terms;
  const auto tokenizer = kit->tokenizer();
  std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>> filters;
  if (auto bias = makeTermBias(terms, strength, tokenizer.get())) {
    filters.push_back(std::make_shared<TermBiasFilter>(std::move(*bias)));
  }
  kit->textDecoder().setLogitsFilters(std::move(filters));
}

bool WhisperEngine::supports(const std::string& language) const {
  if (!kit->textDecoder().isModelMultilingual()) return language == "en";
  const auto tokenizer = kit->tokenizer();
  return tokenizer && tokenizer->tokenId("<|" + language + "|>").has_value();
}

std::vector<std::int64_t> WhisperEngine::promptTokens(const std::string& prompt) const {
  const auto trimmed = TolvaCore::trimmingWhitespaceAndNewlines(prompt);
  const auto tokenizer = kit->tokenizer();
  if (trimmed.empty() || !tokenizer) return {};
  std::vector<std::int64_t> tokens;
  const auto specialBegin = tokenizer->specialTokens().specialTokenBegin;
  for (const auto token : tokenizer->encode(" " + std::string(trimmed))) {
    if (token < specialBegin) tokens.push_back(token);
  }
  return tokens;
}

}  // namespace tolva::Recognition
