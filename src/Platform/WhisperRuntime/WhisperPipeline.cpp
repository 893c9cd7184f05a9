#include "Platform/WhisperRuntime/WhisperPipeline.hpp"

#include "Platform/WhisperRuntime/CheckpointWeights.hpp"
#include "Platform/WhisperRuntime/GreedyTokenSampler.hpp"
#include "Platform/WhisperRuntime/SegmentSeeker.hpp"
#include "Platform/WhisperRuntime/WhisperModelFolder.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Platform/WhisperRuntime/WhisperTextDecoder.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace tolva::WhisperRuntime {
namespace {

using Kind = WhisperRuntimeError::Kind;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

WhisperPipeline::WhisperPipeline(WhisperPipelineConfig config)
    : config_(std::move(config)),
      textDecoder_(config_.textDecoder ? config_.textDecoder : std::make_shared<WhisperTextDecoder>()),
      segmentSeeker_(config_.segmentSeeker ? config_.segmentSeeker : std::make_shared<SegmentSeeker>()) {
  textDecoder_->setLogitsFilters(config_.logitsFilters);
}

void WhisperPipeline::loadModels() {
  const WhisperModelFolder folder(config_.modelFolder);
  auto melSpectrogram = folder.loadMelSpectrogram();
  const auto modelConfig = WhisperConfig::load(config_.modelFolder);
  const auto weights = openWeights(config_.modelFolder / "model.safetensors");
  auto encoder = std::make_shared<const AudioEncoder>(modelConfig, weights);
  auto decoder = std::make_shared<const TextDecoder>(modelConfig, weights);
  const auto tokenizerPath = config_.tokenizerFolder.value_or(config_.modelFolder) / "tokenizer.json";
  auto tokenizer = std::make_shared<const WhisperTokenizer>(WhisperTokenizer::load(tokenizerPath, modelConfig.vocabSize));

  melSpectrogram_ = std::move(melSpectrogram);
  encoder_ = std::move(encoder);
  textDecoder_->setModel(std::move(decoder));
  textDecoder_->setTokenizer(std::move(tokenizer));
}

void WhisperPipeline::unloadModels() {
  melSpectrogram_.reset();
  encoder_.reset();
  textDecoder_->setModel(nullptr);
  textDecoder_->setTokenizer(nullptr);
}

std::vector<std::int64_t> WhisperPipeline::promptFor(const std::string& language, const DecodingOptions& options) const {
  const auto& tokenizer = *textDecoder_->tokenizer();
  const SpecialTokens& special = tokenizer.specialTokens();
  std::vector<std::int64_t> prompt;
  if (!options.promptTokens.empty() && special.startOfPrevious >= 0) {
    // Earlier text may take at most half the context, keeping its most recent tokens.
    const auto keep = std::min<std::size_t>(options.promptTokens.size(),
                                            static_cast<std::size_t>(textDecoder_->model()->config().kvCacheLength() / 2 - 1));
    prompt.push_back(special.startOfPrevious);
    prompt.insert(prompt.end(), options.promptTokens.end() - static_cast<std::ptrdiff_t>(keep), options.promptTokens.end());
  }
  prompt.push_back(special.startOfTranscript);
  if (textDecoder_->isModelMultilingual()) {
    const auto languageToken = tokenizer.tokenId("<|" + language + "|>");
    if (!languageToken) {
      throw WhisperRuntimeError(Kind::decoderInputPreparation, language, "the vocabulary has no token for " + language);
    }
    prompt.push_back(*languageToken);
    prompt.push_back(options.task == DecodingOptions::Task::translate ? special.translate : special.transcribe);
  }
  if (options.withoutTimestamps) prompt.push_back(special.noTimestamps);
  prompt.insert(prompt.end(), options.prefixTokens.begin(), options.prefixTokens.end());
  return prompt;
}

std::vector<TranscriptionResult> WhisperPipeline::transcribe(const std::vector<float>& samples, const DecodingOptions& options) {
  const auto decoderModel = textDecoder_->model();
  if (!encoder_ || !decoderModel) {
    throw WhisperRuntimeError(Kind::modelNotLoaded, encoder_ ? "TextDecoder" : "AudioEncoder", "models are not loaded");
  }
  const auto tokenizer = textDecoder_->tokenizer();
  if (!tokenizer) throw WhisperRuntimeError(Kind::tokenizerUnavailable, "tokenizer.json", "Tokenizer is unavailable");
  const SpecialTokens& special = tokenizer->specialTokens();

  const auto started = Clock::now();
  TranscriptionResult result;
  const auto sampleCount = static_cast<std::int64_t>(samples.size());
  const auto clipSamples = static_cast<std::int64_t>(std::max(0.0f, options.windowClipTime) * static_cast<float>(sampleRate));
  std::optional<std::string> language;
  if (options.language) {
    language = *options.language;
    std::transform(language->begin(), language->end(), language->begin(), [](unsigned char c) { return std::tolower(c); });
  } else if (!textDecoder_->isModelMultilingual()) {
    language = "en";
  }

  std::int64_t seek = 0;
  while (seek < sampleCount - clipSamples) {
    const std::int64_t segmentSize = std::min(windowSamples, sampleCount - seek);
    const std::vector<float> window(samples.begin() + seek, samples.begin() + seek + segmentSize);

    auto stageStart = Clock::now();
    const auto mel = melSpectrogram_->compute(window);
    result.timings.melSeconds += secondsSince(stageStart);
    ++result.timings.melRuns;
    stageStart = Clock::now();
    const auto encoded = decoderModel->encodeWindow(encoder_->encode(mel));
    result.timings.encoderSeconds += secondsSince(stageStart);
    ++result.timings.encoderRuns;

    if (!language) language = textDecoder_->detectLanguage(encoded);
    const auto prompt = promptFor(*language, options);

    DecodingResult decoded;
    for (std::int64_t attempt = 0; attempt <= options.temperatureFallbackCount; ++attempt) {
      const float temperature = options.temperature + static_cast<float>(attempt) * options.temperatureIncrementOnFallback;
      GreedyTokenSampler sampler(temperature, special.endToken, options.topK, options.samplingSeed + static_cast<std::uint64_t>(attempt));
      auto inputs = textDecoder_->prepareDecoderInputs(prompt);
      decoded = textDecoder_->decodeText(encoded, inputs, sampler, options);
      decoded.temperature = temperature;
      decoded.language = *language;
      result.timings.decodingLoopSeconds += decoded.decodingLoopSeconds;
      result.timings.decodingLoopIterations += decoded.decodingLoopIterations;
      if (!decoded.fallback || !decoded.fallback->needsFallback) break;
      if (attempt < options.temperatureFallbackCount) ++result.timings.decodingFallbacks;
    }

    auto seekPoint = segmentSeeker_->findSeekPoint(decoded, options, static_cast<std::int64_t>(result.segments.size()), seek,
                                                   segmentSize, sampleRate, special.timeTokenBegin,
                                                   special.specialTokenBegin, *tokenizer);
    if (seekPoint.segments) {
      auto segments = std::move(*seekPoint.segments);
      if (options.wordTimestamps) {
        segments = segmentSeeker_->addWordTimings(std::move(segments), decoded, *tokenizer, seek, segmentSize, *language);
      }
      for (auto& segment : segments) result.segments.push_back(std::move(segment));
    }
    // A seek point that does not move on would decode the same window forever.
    seek = seekPoint.seek > seek ? seekPoint.seek : seek + segmentSize;
  }

  for (const auto& segment : result.segments) result.text += segment.text;
  result.language = language.value_or("");
  result.timings.fullPipelineSeconds = secondsSince(started);
  return {std::move(result)};
}

}  // namespace tolva::WhisperRuntime
