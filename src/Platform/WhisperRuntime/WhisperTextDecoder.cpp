#include "Platform/WhisperRuntime/WhisperTextDecoder.hpp"

#include "Platform/WhisperRuntime/CompressionRatio.hpp"
#include "Platform/WhisperRuntime/LanguageTable.hpp"
#include "Platform/WhisperRuntime/SuppressBlankFilter.hpp"
#include "Platform/WhisperRuntime/SuppressTokensFilter.hpp"
#include "Platform/WhisperRuntime/TimestampRulesFilter.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tolva::WhisperRuntime {
namespace {

using Kind = WhisperRuntimeError::Kind;

float probabilityOf(const std::vector<float>& logits, std::int64_t token) {
  if (token < 0 || token >= static_cast<std::int64_t>(logits.size())) return 0.0f;
  const float top = *std::max_element(logits.begin(), logits.end());
  double total = 0;
  for (const float value : logits) total += std::exp(static_cast<double>(value - top));
  const auto probability = static_cast<float>(std::exp(static_cast<double>(logits[token] - top)) / total);
  return std::isfinite(probability) ? probability : 0.0f;
}

}  // namespace

bool WhisperTextDecoder::isModelMultilingual() const { return model_ && model_->config().isMultilingual; }

bool WhisperTextDecoder::supportsWordTimestamps() const { return model_ && !model_->config().alignmentHeads.empty(); }

const TextDecoder& WhisperTextDecoder::loadedModel() const {
  if (!model_) throw WhisperRuntimeError(Kind::modelNotLoaded, "TextDecoder", "the text decoder is not loaded");
  return *model_;
}

DecoderStepOutput WhisperTextDecoder::predictLogits(std::int64_t tokenId, std::int64_t cacheLength, const KeyValueCache& cache,
                                                    const std::vector<float>& cacheUpdateMask, const EncodedWindow& window,
                                                    const std::vector<float>& keyPaddingMask) const {
  return loadedModel().predict(tokenId, cacheLength, cache, cacheUpdateMask, window, keyPaddingMask);
}

DecoderInputs WhisperTextDecoder::prepareDecoderInputs(const std::vector<std::int64_t>& prompt) const {
  const TextDecoder& model = loadedModel();
  const auto positions = static_cast<std::size_t>(model.config().kvCacheLength());
  DecoderInputs inputs{prompt, prompt.empty() ? 0 : prompt.front(), 0, model.emptyCache(),
                       std::vector<float>(positions, 0.0f), std::vector<float>(positions, -10000.0f)};
  inputs.cacheUpdateMask[0] = 1.0f;
  inputs.keyPaddingMask[0] = 0.0f;
  return inputs;
}

std::string WhisperTextDecoder::detectLanguage(const EncodedWindow& window) const {
  if (!tokenizer_) throw WhisperRuntimeError(Kind::tokenizerUnavailable, "tokenizer.json", "Tokenizer is unavailable");
  auto inputs = prepareDecoderInputs({tokenizer_->specialTokens().startOfTranscript});
  const auto step = predictLogits(inputs.initialPrompt[0], 0, inputs.cache, inputs.cacheUpdateMask, window,
                                  inputs.keyPaddingMask);
  std::string best = "en";
  float bestLogit = -std::numeric_limits<float>::infinity();
  for (const auto& language : whisperLanguages) {
    const auto token = tokenizer_->tokenId("<|" + std::string(language.code) + "|>");
    if (token && *token < static_cast<std::int64_t>(step.logits.size()) && step.logits[*token] > bestLogit) {
      bestLogit = step.logits[*token];
      best = language.code;
    }
  }
  return best;
}

DecodingResult WhisperTextDecoder::decodeText(const EncodedWindow& window, DecoderInputs& inputs, TokenSampling& sampler,
                                              const DecodingOptions& options) {
  if (!tokenizer_) throw WhisperRuntimeError(Kind::tokenizerUnavailable, "tokenizer.json", "Tokenizer is unavailable");
  const TextDecoder& model = loadedModel();
  const std::vector<std::int64_t> prompt = inputs.initialPrompt;
  if (prompt.empty()) {
    throw WhisperRuntimeError(Kind::decoderInputPreparation, "initialPrompt", "Initial prompt must not be empty");
  }
  const SpecialTokens& special = tokenizer_->specialTokens();
  const auto promptLength = static_cast<std::int64_t>(prompt.size());

  auto filters = filters_;
  if (options.suppressBlank) {
    filters.push_back(std::make_shared<SuppressBlankFilter>(special, tokenizer_->encode(" "), promptLength));
  }
  if (!options.suppressTokens.empty()) filters.push_back(std::make_shared<SuppressTokensFilter>(options.suppressTokens));
  if (!options.withoutTimestamps) {
    std::optional<std::int64_t> maxInitial;
    if (options.maxInitialTimestamp) maxInitial = static_cast<std::int64_t>(*options.maxInitialTimestamp / 0.02f);
    filters.push_back(std::make_shared<TimestampRulesFilter>(special, promptLength, maxInitial, isModelMultilingual()));
  }

  const auto started = std::chrono::steady_clock::now();
  const std::int64_t capacity = model.config().kvCacheLength();
  DecodingResult result;
  result.promptTokens = prompt;
  result.alignmentWeights.heads = static_cast<std::int64_t>(model.config().alignmentHeads.size());
  result.alignmentWeights.columns = result.alignmentWeights.heads * window.encoderOutput.frames;
  std::vector<std::int64_t> tokens = prompt;
  std::vector<float> logProbabilities;
  std::int64_t generated = 0;
  bool firstTokenTooUnlikely = false;
  for (std::int64_t position = 0; position < capacity && position < static_cast<std::int64_t>(tokens.size()); ++position) {
    inputs.tokenId = tokens[position];
    inputs.cacheLength = position;
    auto step = predictLogits(inputs.tokenId, position, inputs.cache, inputs.cacheUpdateMask, window, inputs.keyPaddingMask);
    ++result.decodingLoopIterations;
    result.alignmentWeights.values.insert(result.alignmentWeights.values.end(), step.alignmentWeights.begin(),
                                          step.alignmentWeights.end());
    ++result.alignmentWeights.rows;
    if (inputs.tokenId == special.startOfTranscript) result.noSpeechProbability = probabilityOf(step.logits, special.noSpeech);
    model.updateCache(inputs.cache, step, position);
    inputs.advanceMasks(position);

    if (position + 1 < promptLength) {
      // A prompt step: the next token is already known; the sampler still sees the step.
      sampler.nextToken(std::vector<std::int64_t>(tokens.begin(), tokens.begin() + position + 1), step.logits, logProbabilities);
      continue;
    }
    for (const auto& filter : filters) filter->filterLogits(step.logits, tokens);
    auto sampled = sampler.nextToken(tokens, step.logits, logProbabilities);
    tokens = std::move(sampled.tokens);
    logProbabilities = std::move(sampled.logProbabilities);
    ++generated;
    if (generated == 1 && options.firstTokenLogProbThreshold && logProbabilities.back() < *options.firstTokenLogProbThreshold) {
      firstTokenTooUnlikely = true;
      break;
    }
    if (sampled.completed || generated >= options.sampleLength || static_cast<std::int64_t>(tokens.size()) >= capacity) break;
  }
  if (tokens.back() != special.endToken || static_cast<std::int64_t>(tokens.size()) == promptLength) {
    auto finished = sampler.finish(tokens, logProbabilities);
    tokens = std::move(finished.tokens);
    logProbabilities = std::move(finished.logProbabilities);
  }
  result.decodingLoopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  result.tokens.assign(tokens.begin() + promptLength, tokens.end());
  result.tokenLogProbabilities = logProbabilities;
  std::vector<std::int64_t> textTokens;
  for (const auto token : result.tokens) {
    if (token < special.specialTokenBegin) textTokens.push_back(token);
  }
  result.text = options.skipSpecialTokens ? tokenizer_->decode(textTokens) : tokenizer_->decode(result.tokens, false);
  if (!logProbabilities.empty()) {
    double sum = 0;
    for (const float value : logProbabilities) sum += value;
    result.averageLogProbability = static_cast<float>(sum / static_cast<double>(logProbabilities.size()));
  }
  result.compressionRatio = compressionRatio(tokenizer_->decode(textTokens));
  result.fallback = fallbackVerdict(result, options, firstTokenTooUnlikely);
  return result;
}

std::optional<FallbackVerdict> fallbackVerdict(const DecodingResult& result, const DecodingOptions& options,
                                               bool firstTokenTooUnlikely) {
  if (firstTokenTooUnlikely) return FallbackVerdict{true, "firstTokenLogProbThreshold"};
  std::optional<FallbackVerdict> verdict;
  if (options.compressionRatioThreshold && result.compressionRatio > *options.compressionRatioThreshold) {
    verdict = FallbackVerdict{true, "compressionRatioThreshold"};
  }
  if (options.logProbThreshold && result.averageLogProbability < *options.logProbThreshold) {
    verdict = FallbackVerdict{true, "logProbThreshold"};
    if (options.noSpeechThreshold && result.noSpeechProbability > *options.noSpeechThreshold) {
      verdict = FallbackVerdict{false, "silence"};
    }
  }
  return verdict;
}

}  // namespace tolva::WhisperRuntime
