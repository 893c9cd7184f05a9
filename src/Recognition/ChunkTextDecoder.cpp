#include "Recognition/ChunkTextDecoder.hpp"

#include "Platform/WhisperRuntime/GreedyTokenSampler.hpp"
#include "Platform/WhisperRuntime/SuppressBlankFilter.hpp"
#include "Platform/WhisperRuntime/SuppressTokensFilter.hpp"
#include "Platform/WhisperRuntime/TimestampRulesFilter.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Platform/WhisperRuntime/WhisperTextDecoder.hpp"
#include "Recognition/BeamSearch.hpp"
#include "Recognition/ReplayTokenSampler.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::Recognition {
namespace {

using WhisperRuntime::WhisperRuntimeError;
using Filters = std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>>;

// Puts the filter list back however the window's decoding ends.
class FilterListRestorer {
 public:
  FilterListRestorer(WhisperRuntime::TextDecoding& decoder, Filters saved) : decoder_(decoder), saved_(std::move(saved)) {}
  ~FilterListRestorer() { decoder_.setLogitsFilters(std::move(saved_)); }
  FilterListRestorer(const FilterListRestorer&) = delete;
  FilterListRestorer& operator=(const FilterListRestorer&) = delete;

 private:
  WhisperRuntime::TextDecoding& decoder_;
  Filters saved_;
};

}  // namespace

ChunkTextDecoder::ChunkTextDecoder(std::shared_ptr<WhisperRuntime::TextDecoding> inner, std::int64_t beamSize)
    : inner_(std::move(inner)), beamSize_(beamSize < 2 ? 1 : beamSize) {}

void ChunkTextDecoder::setTokenizer(std::shared_ptr<const WhisperRuntime::WhisperTokenizer> tokenizer) {
  inner_->setTokenizer(std::move(tokenizer));
}

void ChunkTextDecoder::setModel(std::shared_ptr<const WhisperRuntime::TextDecoder> model) { inner_->setModel(std::move(model)); }

Filters ChunkTextDecoder::logitsFilters() const { return inner_->logitsFilters(); }

void ChunkTextDecoder::setLogitsFilters(Filters filters) { inner_->setLogitsFilters(std::move(filters)); }

WhisperRuntime::DecoderStepOutput ChunkTextDecoder::predictLogits(std::int64_t tokenId, std::int64_t cacheLength,
                                                                  const WhisperRuntime::KeyValueCache& cache,
                                                                  const std::vector<float>& cacheUpdateMask,
                                                                  const WhisperRuntime::EncodedWindow& window,
                                                                  const std::vector<float>& keyPaddingMask) const {
  return inner_->predictLogits(tokenId, cacheLength, cache, cacheUpdateMask, window, keyPaddingMask);
}

WhisperRuntime::DecoderInputs ChunkTextDecoder::prepareDecoderInputs(const std::vector<std::int64_t>& prompt) const {
  return inner_->prepareDecoderInputs(prompt);
}

std::string ChunkTextDecoder::detectLanguage(const WhisperRuntime::EncodedWindow& window) const {
  return inner_->detectLanguage(window);
}

WhisperRuntime::DecoderStepOutput ChunkTextDecoder::step(std::int64_t tokenId, std::int64_t position,
                                                         const WhisperRuntime::KeyValueCache& cache,
                                                         const WhisperRuntime::DecoderInputs& inputs,
                                                         const WhisperRuntime::EncodedWindow& window) const {
  auto output = inner_->predictLogits(tokenId, position, cache, inputs.cacheUpdateMask, window, inputs.keyPaddingMask);
  if (output.logits.empty() || output.keySlice.empty() || output.valueSlice.empty()) {
    throw WhisperRuntimeError(WhisperRuntimeError::Kind::logitsDecoding, "TextDecoder", "Unable to decode logits");
  }
  return output;
}

float ChunkTextDecoder::noSpeechProbability(const WhisperRuntime::EncodedWindow& window,
                                            const WhisperRuntime::WhisperTokenizer& tokenizer) const {
  const auto& special = tokenizer.specialTokens();
  const auto inputs = inner_->prepareDecoderInputs({special.startOfTranscript});
  const auto output = step(special.startOfTranscript, 0, inputs.cache, inputs, window);
  const auto logProbabilities = BeamSearch::logSoftmax(output.logits);
  if (special.noSpeech < 0 || special.noSpeech >= static_cast<std::int64_t>(logProbabilities.size())) return 0.0f;
  const float probability = std::exp(logProbabilities[static_cast<std::size_t>(special.noSpeech)]);
  return std::isfinite(probability) ? probability : 0.0f;
}

bool ChunkTextDecoder::hasTaskToken(const std::vector<std::int64_t>& prompt, bool isModelMultilingual,
                                    const WhisperRuntime::SpecialTokens& special) {
  if (!isModelMultilingual) return true;
  const auto head = std::min<std::size_t>(prompt.size(), 3);
  return std::any_of(prompt.begin(), prompt.begin() + static_cast<std::ptrdiff_t>(head),
                     [&](std::int64_t token) { return token == special.transcribe || token == special.translate; });
}

std::optional<WhisperRuntime::FallbackVerdict> ChunkTextDecoder::verdict(const WhisperRuntime::DecodingResult& result,
                                                                         float noSpeechProbability,
                                                                         const WhisperRuntime::DecodingOptions& options) {
  const bool firstTokenTooUnlikely = result.fallback && result.fallback->reason == "firstTokenLogProbThreshold";
  auto judged = result;
  judged.noSpeechProbability = noSpeechProbability;
  return WhisperRuntime::fallbackVerdict(judged, options, firstTokenTooUnlikely);
}

std::shared_ptr<WhisperRuntime::LogitsFiltering> ChunkTextDecoder::makeTimestampFilter(
    const WhisperRuntime::DecodingOptions& options, std::int64_t sampleBegin, const WhisperRuntime::WhisperTokenizer& tokenizer) {
  std::optional<std::int64_t> maxInitialIndex;
  if (options.maxInitialTimestamp) maxInitialIndex = static_cast<std::int64_t>(*options.maxInitialTimestamp / 0.02f);
  return std::make_shared<WhisperRuntime::TimestampRulesFilter>(tokenizer.specialTokens(), sampleBegin, maxInitialIndex, false);
}

Filters ChunkTextDecoder::makeLogitsFilters(const WhisperRuntime::DecodingOptions& options, std::int64_t sampleBegin,
                                            const WhisperRuntime::WhisperTokenizer& tokenizer, const Filters& installed) {
  Filters filters = installed;
  const auto& special = tokenizer.specialTokens();
  if (options.suppressBlank) {
    filters.push_back(std::make_shared<WhisperRuntime::SuppressBlankFilter>(special, tokenizer.encode(" "), sampleBegin));
  }
  if (!options.suppressTokens.empty()) {
    std::vector<std::int64_t> textTokens;
    std::copy_if(options.suppressTokens.begin(), options.suppressTokens.end(), std::back_inserter(textTokens),
                 [&](std::int64_t token) { return token < special.specialTokenBegin; });
    filters.push_back(std::make_shared<WhisperRuntime::SuppressTokensFilter>(std::move(textTokens)));
  }
  if (!options.withoutTimestamps) filters.push_back(makeTimestampFilter(options, sampleBegin, tokenizer));
  return filters;
}

WhisperRuntime::DecodingResult ChunkTextDecoder::decodeText(const WhisperRuntime::EncodedWindow& window,
                                                            WhisperRuntime::DecoderInputs& inputs,
                                                            WhisperRuntime::TokenSampling& sampler,
                                                            const WhisperRuntime::DecodingOptions& options) {
  const auto tokenizer = inner_->tokenizer();
  if (!tokenizer) {
    throw WhisperRuntimeError(WhisperRuntimeError::Kind::tokenizerUnavailable, "tokenizer.json", "Tokenizer is unavailable");
  }
  const auto& special = tokenizer->specialTokens();
  const float noSpeech = noSpeechProbability(window, *tokenizer);

  const Filters saved = inner_->logitsFilters();
  const FilterListRestorer restorer(*inner_, saved);
  const std::vector<std::int64_t> prompt = inputs.initialPrompt;
  const auto promptLength = static_cast<std::int64_t>(prompt.size());
  if (!options.withoutTimestamps && !hasTaskToken(prompt, inner_->isModelMultilingual(), special)) {
    // The runtime's own timestamp rules wait for a task token that this prompt lacks.
    auto withTimestamps = saved;
    withTimestamps.push_back(makeTimestampFilter(options, promptLength, *tokenizer));
    inner_->setLogitsFilters(std::move(withTimestamps));
  }

  WhisperRuntime::DecodingResult result;
  const auto* greedy = dynamic_cast<const WhisperRuntime::GreedyTokenSampler*>(&sampler);
  if (beamSize_ >= 2 && greedy != nullptr && greedy->temperature() == 0.0f) {
    ReplayTokenSampler replay(promptLength, beamSearch(window, prompt, options, *tokenizer, saved), special.endToken);
    result = inner_->decodeText(window, inputs, replay, options);
  } else {
    result = inner_->decodeText(window, inputs, sampler, options);
  }
  result.fallback = verdict(result, noSpeech, options);
  result.noSpeechProbability = noSpeech;
  return result;
}

}  // namespace tolva::Recognition
