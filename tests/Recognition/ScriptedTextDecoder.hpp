#pragma once
// A runtime text decoder whose logits a test scripts as a function of the
// tokens fed so far. The tokens travel in the key cache (each step writes
// its token into its key slice), so the script sees exactly the history that
// the cache a step was given holds. The network is the small fixture
// checkpoint's, used only for its cache shape and update.
#include "Platform/WhisperRuntime/TextDecoding.hpp"
#include "Platform/WhisperRuntime/WhisperModelFolder.hpp"
#include "Recognition/Fixtures.hpp"
#include "Recognition/ReplayTokenSampler.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

namespace tolva::Recognition::testing {

inline std::shared_ptr<const WhisperRuntime::TextDecoder> fixtureDecoderModel() {
  static const auto model = std::make_shared<const WhisperRuntime::TextDecoder>(
      WhisperRuntime::WhisperModelFolder(runtimeFixtures() / "half80").loadTextDecoder());
  return model;
}

// Logits whose log-softmax is ln p for the listed tokens; every other token is -inf.
inline std::vector<float> distribution(const std::map<std::int64_t, double>& probabilities) {
  std::vector<float> logits(fixtureVocabulary, -std::numeric_limits<float>::infinity());
  for (const auto& [token, p] : probabilities) logits[static_cast<std::size_t>(token)] = static_cast<float>(std::log(p));
  return logits;
}

class ScriptedTextDecoder final : public WhisperRuntime::TextDecoding {
 public:
  using Script = std::function<std::vector<float>(const std::vector<std::int64_t>& history)>;

  explicit ScriptedTextDecoder(Script script)
      : script_(std::move(script)),
        tokenizer_(std::make_shared<const WhisperRuntime::WhisperTokenizer>(fixtureTokenizer())),
        model_(fixtureDecoderModel()) {}

  bool multilingual = true;
  WhisperRuntime::DecodingResult nextResult;  // what decodeText answers
  bool failDecoding = false;
  // What the last decodeText saw.
  std::size_t filtersDuringDecoding = 0;
  bool decodedWithReplay = false;
  mutable std::int64_t predictions = 0;

  std::shared_ptr<const WhisperRuntime::WhisperTokenizer> tokenizer() const override { return tokenizer_; }
  void setTokenizer(std::shared_ptr<const WhisperRuntime::WhisperTokenizer> tokenizer) override { tokenizer_ = std::move(tokenizer); }
  std::shared_ptr<const WhisperRuntime::TextDecoder> model() const override { return model_; }
  void setModel(std::shared_ptr<const WhisperRuntime::TextDecoder> model) override { model_ = std::move(model); }
  bool isModelMultilingual() const override { return multilingual; }
  bool supportsWordTimestamps() const override { return true; }
  std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>> logitsFilters() const override { return filters_; }
  void setLogitsFilters(std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>> filters) override {
    filters_ = std::move(filters);
  }

  WhisperRuntime::DecoderStepOutput predictLogits(std::int64_t tokenId, std::int64_t cacheLength,
                                                  const WhisperRuntime::KeyValueCache& cache, const std::vector<float>&,
                                                  const WhisperRuntime::EncodedWindow&, const std::vector<float>&) const override {
    ++predictions;
    const auto dim = model_->config().dModel, headDim = dim / model_->config().decoderAttentionHeads;
    // Each position's first key value in layer 0, head 0 holds its token.
    std::vector<std::int64_t> history;
    for (std::int64_t p = 0; p < cacheLength; ++p) {
      history.push_back(static_cast<std::int64_t>(cache.keys[static_cast<std::size_t>(p * headDim)]) - 1);
    }
    history.push_back(tokenId);
    const auto sliceSize = static_cast<std::size_t>(model_->config().decoderLayers * dim);
    WhisperRuntime::DecoderStepOutput output{script_(history), std::vector<float>(sliceSize, 0.0f),
                                             std::vector<float>(sliceSize, 0.0f), {}};
    output.keySlice[0] = static_cast<float>(tokenId + 1);
    return output;
  }

  WhisperRuntime::DecoderInputs prepareDecoderInputs(const std::vector<std::int64_t>& prompt) const override {
    const auto positions = static_cast<std::size_t>(model_->config().kvCacheLength());
    WhisperRuntime::DecoderInputs inputs{prompt, prompt.empty() ? 0 : prompt.front(), 0, model_->emptyCache(),
                                         std::vector<float>(positions, 0.0f), std::vector<float>(positions, -10000.0f)};
    inputs.cacheUpdateMask[0] = 1.0f;
    inputs.keyPaddingMask[0] = 0.0f;
    return inputs;
  }

  std::string detectLanguage(const WhisperRuntime::EncodedWindow&) const override { return "en"; }

  WhisperRuntime::DecodingResult decodeText(const WhisperRuntime::EncodedWindow&, WhisperRuntime::DecoderInputs&,
                                            WhisperRuntime::TokenSampling& sampler,
                                            const WhisperRuntime::DecodingOptions&) override {
    filtersDuringDecoding = filters_.size();
    decodedWithReplay = dynamic_cast<ReplayTokenSampler*>(&sampler) != nullptr;
    if (failDecoding) throw std::runtime_error("decoding failed");
    return nextResult;
  }

 private:
  Script script_;
  std::shared_ptr<const WhisperRuntime::WhisperTokenizer> tokenizer_;
  std::shared_ptr<const WhisperRuntime::TextDecoder> model_;
  std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>> filters_;
};

}  // namespace tolva::Recognition::testing
