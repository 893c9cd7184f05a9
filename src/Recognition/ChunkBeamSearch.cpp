// The beam search of ChunkTextDecoder: `beamSize` hypotheses, each with its
// own key/value cache, expanded by their best tokens at every step; ended
// hypotheses are collected and the best average log probability per
// generated token wins.
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Recognition/BeamSearch.hpp"
#include "Recognition/ChunkTextDecoder.hpp"

#include <algorithm>

namespace tolva::Recognition {
namespace {

using WhisperRuntime::WhisperRuntimeError;

// No sequence, prompt included, grows past the decoder's text context.
constexpr std::int64_t tokenContextLimit = 224;

struct Hypothesis {
  std::vector<std::int64_t> tokens;  // prompt, then generated tokens
  std::vector<float> logProbabilities;
  float sum = 0;
  WhisperRuntime::KeyValueCache cache;
};

struct Finished {
  std::vector<std::int64_t> tokens;
  std::vector<float> logProbabilities;
  float sum = 0;
};

void applyFilters(const std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>>& filters, std::vector<float>& logits,
                  const std::vector<std::int64_t>& tokens) {
  for (const auto& filter : filters) filter->filterLogits(logits, tokens);
}

}  // namespace

BeamResult ChunkTextDecoder::beamSearch(const WhisperRuntime::EncodedWindow& window, std::vector<std::int64_t> prompt,
                                        const WhisperRuntime::DecodingOptions& options,
                                        const WhisperRuntime::WhisperTokenizer& tokenizer,
                                        const std::vector<std::shared_ptr<WhisperRuntime::LogitsFiltering>>& installed) const {
  const auto promptLength = static_cast<std::int64_t>(prompt.size());
  if (promptLength == 0) {
    throw WhisperRuntimeError(WhisperRuntimeError::Kind::decoderInputPreparation, "initialPrompt",
                              "Initial prompt must not be empty");
  }
  const auto model = inner_->model();
  if (!model) throw WhisperRuntimeError(WhisperRuntimeError::Kind::modelNotLoaded, "TextDecoder", "the text decoder is not loaded");
  const auto& special = tokenizer.specialTokens();
  const std::int64_t width = beamSize_;
  auto inputs = inner_->prepareDecoderInputs(prompt);
  const auto filters = makeLogitsFilters(options, promptLength, tokenizer, installed);

  for (std::int64_t i = 0; i + 1 < promptLength; ++i) {
    inputs.tokenId = prompt[static_cast<std::size_t>(i)];
    inputs.cacheLength = i;
    auto output = step(inputs.tokenId, i, inputs.cache, inputs, window);
    if (i == promptLength - 2 && prompt.back() >= special.timeTokenBegin) {
      // A prompt that ends in a timestamp takes the timestamp the filters like best.
      applyFilters(filters, output.logits, prompt);
      const auto best = BeamSearch::topK(1, output.logits);
      if (!best.empty() && best.front().first >= special.timeTokenBegin) prompt.back() = best.front().first;
    }
    model->updateCache(inputs.cache, output, i);
    inputs.advanceMasks(i);
  }

  std::vector<Hypothesis> live;
  live.push_back(Hypothesis{prompt, {}, 0.0f, std::move(inputs.cache)});
  std::vector<Finished> finished;
  std::vector<WhisperRuntime::KeyValueCache> spares;
  std::int64_t position = promptLength - 1;
  const std::int64_t last = std::min(promptLength - 1 + options.sampleLength, tokenContextLimit - 1);

  while (position < last && !live.empty()) {
    std::vector<WhisperRuntime::DecoderStepOutput> outputs;
    std::vector<BeamSearch::Candidate> candidates;
    for (std::size_t p = 0; p < live.size(); ++p) {
      const auto& hypothesis = live[p];
      inputs.tokenId = hypothesis.tokens[static_cast<std::size_t>(position)];
      inputs.cacheLength = position;
      outputs.push_back(step(inputs.tokenId, position, hypothesis.cache, inputs, window));
      auto logits = outputs.back().logits;
      applyFilters(filters, logits, hypothesis.tokens);
      const auto logProbabilities = BeamSearch::logSoftmax(logits);
      for (const auto& [token, value] : BeamSearch::topK(width + 1, logProbabilities)) {
        candidates.push_back({static_cast<std::int64_t>(p), token, value, hypothesis.sum + value});
      }
    }
    const auto selection = BeamSearch::select(std::move(candidates), width, special.endToken);
    for (const auto& ended : selection.ended) {
      if (static_cast<std::int64_t>(finished.size()) >= width) break;
      const auto& parent = live[static_cast<std::size_t>(ended.parent)];
      Finished entry{parent.tokens, parent.logProbabilities, ended.sum};
      entry.tokens.push_back(ended.token);
      entry.logProbabilities.push_back(ended.logProbability);
      finished.push_back(std::move(entry));
    }
    if (static_cast<std::int64_t>(finished.size()) >= width) {
      live.clear();
      break;
    }

    // The first continuation of a parent takes over its cache; further ones copy it.
    std::vector<Hypothesis> next;
    std::vector<std::optional<std::size_t>> firstChild(live.size());
    for (const auto& candidate : selection.continuing) {
      const auto p = static_cast<std::size_t>(candidate.parent);
      Hypothesis child{live[p].tokens, live[p].logProbabilities, candidate.sum, {}};
      child.tokens.push_back(candidate.token);
      child.logProbabilities.push_back(candidate.logProbability);
      if (!firstChild[p]) {
        model->updateCache(live[p].cache, outputs[p], position);
        child.cache = std::move(live[p].cache);
        firstChild[p] = next.size();
      } else {
        if (!spares.empty()) {
          child.cache = std::move(spares.back());
          spares.pop_back();
        }
        child.cache = next[*firstChild[p]].cache;
      }
      next.push_back(std::move(child));
    }
    for (std::size_t p = 0; p < live.size(); ++p) {
      if (!firstChild[p]) spares.push_back(std::move(live[p].cache));
    }
    inputs.advanceMasks(position);
    ++position;
    live = std::move(next);
  }

  for (auto& hypothesis : live) {
    if (static_cast<std::int64_t>(finished.size()) >= width) break;
    finished.push_back({std::move(hypothesis.tokens), std::move(hypothesis.logProbabilities), hypothesis.sum});
  }
  if (finished.empty()) {
    throw WhisperRuntimeError(WhisperRuntimeError::Kind::decodingFailed, "beamSearch", "Decoding failed");
  }
  const Finished* best = nullptr;
  float bestScore = 0;
  for (const auto& entry : finished) {
    const float score = entry.sum / static_cast<float>(std::max<std::size_t>(1, entry.logProbabilities.size()));
    if (best == nullptr || score > bestScore) {
      best = &entry;
      bestScore = score;
    }
  }
  return BeamResult{prompt.back(),
                    std::vector<std::int64_t>(best->tokens.begin() + promptLength, best->tokens.end()),
                    best->logProbabilities};
}

}  // namespace tolva::Recognition
