#pragma once
// The runtime's own text decoder: decodes a window token by token over the
// key/value cache, applying the installed filters plus suppress-blank,
// suppress-tokens and timestamp rules as the options ask, and judges whether
// the window needs decoding again at a higher temperature.
// Not safe for two decodings at once: the filter list is shared state.
#include "Platform/WhisperRuntime/TextDecoding.hpp"

namespace tolva::WhisperRuntime {

class WhisperTextDecoder final : public TextDecoding {
 public:
  std::shared_ptr<const WhisperTokenizer> tokenizer() const override { return tokenizer_; }
  void setTokenizer(std::shared_ptr<const WhisperTokenizer> tokenizer) override { tokenizer_ = std::move(tokenizer); }
  std::shared_ptr<const TextDecoder> model() const override { return model_; }
  void setModel(std::shared_ptr<const TextDecoder> model) override { model_ = std::move(model); }

  bool isModelMultilingual() const override;
  // True when the checkpoint names alignment heads, as every published one does.
  bool supportsWordTimestamps() const override;

  std::vector<std::shared_ptr<LogitsFiltering>> logitsFilters() const override { return filters_; }
  void setLogitsFilters(std::vector<std::shared_ptr<LogitsFiltering>> filters) override { filters_ = std::move(filters); }

  DecoderStepOutput predictLogits(std::int64_t tokenId, std::int64_t cacheLength, const KeyValueCache& cache,
                                  const std::vector<float>& cacheUpdateMask, const EncodedWindow& window,
                                  const std::vector<float>& keyPaddingMask) const override;
  DecoderInputs prepareDecoderInputs(const std::vector<std::int64_t>& prompt) const override;
  std::string detectLanguage(const EncodedWindow& window) const override;
  DecodingResult decodeText(const EncodedWindow& window, DecoderInputs& inputs, TokenSampling& sampler,
                            const DecodingOptions& options) override;

 private:
  const TextDecoder& loadedModel() const;

  std::shared_ptr<const WhisperTokenizer> tokenizer_;
  std::shared_ptr<const TextDecoder> model_;
  std::vector<std::shared_ptr<LogitsFiltering>> filters_;
};

// The verdict for a decoded window: "firstTokenLogProbThreshold" when the first
// token was too unlikely; else, later tests overriding earlier ones, too high
// a compression ratio, too low an average log probability, and with the latter
// "silence" (no retry) when the no-speech probability is above its threshold.
std::optional<FallbackVerdict> fallbackVerdict(const DecodingResult& result, const DecodingOptions& options,
                                               bool firstTokenTooUnlikely);

}  // namespace tolva::WhisperRuntime
