#pragma once
// The text decoder as the runtime drives it: the loaded network and
// tokenizer, the installed logits filters, one-step prediction, decoder
// inputs for a prompt, language detection and the decoding of one window.
// An application may install its own implementation that wraps the runtime's.
#include "Platform/WhisperRuntime/DecoderInputs.hpp"
#include "Platform/WhisperRuntime/DecodingOptions.hpp"
#include "Platform/WhisperRuntime/DecodingResult.hpp"
#include "Platform/WhisperRuntime/LogitsFiltering.hpp"
#include "Platform/WhisperRuntime/TextDecoder.hpp"
#include "Platform/WhisperRuntime/TokenSampling.hpp"
#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {

class TextDecoding {
 public:
  virtual ~TextDecoding() = default;

  virtual std::shared_ptr<const WhisperTokenizer> tokenizer() const = 0;
  virtual void setTokenizer(std::shared_ptr<const WhisperTokenizer> tokenizer) = 0;
  virtual std::shared_ptr<const TextDecoder> model() const = 0;
  virtual void setModel(std::shared_ptr<const TextDecoder> model) = 0;

  // Both false while no model is loaded.
  virtual bool isModelMultilingual() const = 0;
  virtual bool supportsWordTimestamps() const = 0;

  virtual std::vector<std::shared_ptr<LogitsFiltering>> logitsFilters() const = 0;
  virtual void setLogitsFilters(std::vector<std::shared_ptr<LogitsFiltering>> filters) = 0;

  // One decoder step; see TextDecoder::predict. Throws modelNotLoaded without a model.
  virtual DecoderStepOutput predictLogits(std::int64_t tokenId, std::int64_t cacheLength, const KeyValueCache& cache,
                                          const std::vector<float>& cacheUpdateMask, const EncodedWindow& window,
                                          const std::vector<float>& keyPaddingMask) const = 0;

  // Fresh inputs for `prompt`: an empty cache, position 0 writable and visible.
  virtual DecoderInputs prepareDecoderInputs(const std::vector<std::int64_t>& prompt) const = 0;

  // The likeliest language token after "<|startoftranscript|>", as its code.
  virtual std::string detectLanguage(const EncodedWindow& window) const = 0;

  // Decodes one window with `sampler`, applying the installed filters and
  // those `options` ask for. Throws tokenizerUnavailable, decoderInputPreparation
  // (empty prompt) or modelNotLoaded.
  virtual DecodingResult decodeText(const EncodedWindow& window, DecoderInputs& inputs, TokenSampling& sampler,
                                    const DecodingOptions& options) = 0;
};

}  // namespace tolva::WhisperRuntime
