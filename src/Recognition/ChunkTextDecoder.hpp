#pragma once
#include "Platform/WhisperRuntime/TextDecoding.hpp"
#include "Recognition/BeamResult.hpp"

#include <memory>

namespace tolva::Recognition {

// The text decoder the recogniser installs in the runtime. It hands
// everything to the runtime's own decoder (`inner`) except the decoding of a
// window, where it
// - computes the no-speech probability itself, from one step on
//   "<|startoftranscript|>" alone, and puts it in the result;
// - with a beam width of 2 or more, on a greedy attempt at temperature 0,
//   chooses the tokens by beam search and lets `inner` replay them;
// - adds timestamp rules for the window when the prompt names no task;
// - judges the fallback again with its own no-speech probability.
// Not re-entrant: `inner`'s filter list changes for the length of a window.
class ChunkTextDecoder final : public WhisperRuntime::TextDecoding {
 public:
  // A `beamSize` below 2 is kept as 1 (no beam search).
  ChunkTextDecoder(std::shared_ptr<WhisperRuntime::TextDecoding> inner, std::int64_t beamSize);

  std::int64_t beamSize() const { return beamSize_; }
  WhisperRuntime::TextDecoding& inner() { return *inner_; }

  std::shared_ptr<const WhisperRuntime::WhisperTokenizer> tokenizer() const override { return inner_->tokenizer(); }
  void setTokenizer(std::shared_ptr<const WhisperRuntime::WhisperTokenizer> tokenizer) override;
  std::shared_ptr<const WhisperRuntime::TextDecoder> model() const override { return inner_->model(); }
  void setModel(std::shared_ptr<const WhisperRuntime::TextDecoder> model) override;
  bool isModelMultilingual() const override { return inner_->isModelMultilingual(); }
  bool supportsWordTimestamps() const override { return inner_->supportsWordTimestamps(); }
  std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>> logitsFilters() const override;
  void setLogitsFilters(std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>> filters) override;
  WhisperRuntime::DecoderStepOutput predictLogits(std::int64_t tokenId, std::int64_t cacheLength,
                                                  const WhisperRuntime::KeyValueCache& cache,
                                                  const std::vector<float>& cacheUpdateMask,
                                                  const WhisperRuntime::EncodedWindow& window,
                                                  const std::vector<float>& keyPaddingMask) const override;
  WhisperRuntime::DecoderInputs prepareDecoderInputs(const std::vector<std::int64_t>& prompt) const override;
  std::string detectLanguage(const WhisperRuntime::EncodedWindow& window) const override;

  // One decoding attempt of a window (see the class comment). Throws the
  // runtime's tokenizerUnavailable without a tokenizer, logitsDecoding when
  // the no-speech step gives nothing, and passes on the failures of the beam
  // search and of `inner`; `inner`'s filter list is restored in every case.
  WhisperRuntime::DecodingResult decodeText(const WhisperRuntime::EncodedWindow& window,
                                            WhisperRuntime::DecoderInputs& inputs, WhisperRuntime::TokenSampling& sampler,
                                            const WhisperRuntime::DecodingOptions& options) override;

  // e^(log-softmax of the step's logits at "<|nospeech|>"); 0 when the
  // vocabulary has no such token inside the logits or the value is not finite.
  float noSpeechProbability(const WhisperRuntime::EncodedWindow& window,
                            const WhisperRuntime::WhisperTokenizer& tokenizer) const;

  // The window's tokens by a search of `beamSize` hypotheses; see ChunkBeamSearch.cpp.
  // Throws the runtime's decoderInputPreparation for an empty prompt,
  // logitsDecoding when a step gives nothing, decodingFailed when no
  // hypothesis is left.
  BeamResult beamSearch(const WhisperRuntime::EncodedWindow& window, std::vector<std::int64_t> prompt,
                        const WhisperRuntime::DecodingOptions& options, const WhisperRuntime::WhisperTokenizer& tokenizer,
                        const std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>>& installed) const;

  // True on an English-only model, or when one of the prompt's first three
  // tokens is "<|transcribe|>" or "<|translate|>".
  static bool hasTaskToken(const std::vector<std::int64_t>& prompt, bool isModelMultilingual,
                           const WhisperRuntime::SpecialTokens& special);

  // The verdict again, with `noSpeechProbability` in place of the runtime's:
  // a first-token verdict of the runtime stands; otherwise the runtime's
  // rules decide, and no verdict replaces the runtime's one.
  static std::optional<WhisperRuntime::FallbackVerdict> verdict(const WhisperRuntime::DecodingResult& result,
                                                                float noSpeechProbability,
                                                                const WhisperRuntime::DecodingOptions& options);

  // Timestamp rules from `sampleBegin` on, whatever the model.
  static std::shared_ptr<WhisperRuntime::LogitsFiltering> makeTimestampFilter(const WhisperRuntime::DecodingOptions& options,
                                                                              std::int64_t sampleBegin,
                                                                              const WhisperRuntime::WhisperTokenizer& tokenizer);
  // `installed`, then suppress-blank, suppress-tokens (text tokens only) and
  // timestamp rules as `options` ask.
  static std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>> makeLogitsFilters(
      const WhisperRuntime::DecodingOptions& options, std::int64_t sampleBegin,
      const WhisperRuntime::WhisperTokenizer& tokenizer,
      const std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>>& installed);

 private:
  WhisperRuntime::DecoderStepOutput step(std::int64_t tokenId, std::int64_t position,
                                         const WhisperRuntime::KeyValueCache& cache,
                                         const WhisperRuntime::DecoderInputs& inputs,
                                         const WhisperRuntime::EncodedWindow& window) const;

  std::shared_ptr<WhisperRuntime::TextDecoding> inner_;
  std::int64_t beamSize_;
};

}  // namespace tolva::Recognition
