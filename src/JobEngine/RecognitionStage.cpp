#include "JobEngine/RecognitionStage.hpp"

#include "JobEngine/RecognitionText.hpp"
#include "TolvaCore/ConfidenceGates.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tolva::JobEngine::RecognitionStage {

using TolvaCore::ChunkResult;
using TolvaCore::JobStage;
using TolvaCore::RawRecognition;

namespace {

// The second attempt is kept only when it is surer; a tie or a NaN keeps the first.
const RawRecognition& better(const RawRecognition& first, const RawRecognition& second) {
  return second.averageLogProbability > first.averageLogProbability ? second : first;
}

}  // namespace

void recognizeChunks(const JobContext& job, const JobArtifacts& artifacts) {
  const auto hasPlan = [&](const JobTrack& track) { return artifacts.track(track.role).plan.has_value(); };
  if (std::none_of(job.tracks.begin(), job.tracks.end(), hasPlan)) return;
  job.checkCancellation();
  job.yield(JobEvent::stageStarted(JobStage::recognizing));

  const auto stored = job.store->chunkResults();
  std::int64_t total = 0;
  std::int64_t done = 0;
  for (const auto& track : job.tracks) {
    if (const auto& plan = artifacts.track(track.role).plan) total += static_cast<std::int64_t>(plan->chunks.size());
    std::set<std::int64_t> indexes;
    for (const auto& result : stored)
      if (result.track == track.role) indexes.insert(result.chunkIndex);
    done += static_cast<std::int64_t>(indexes.size());
  }

  auto options = job.request.pack.decodingOptions(job.request.language);
  options.terms = job.request.terms;
  bool prepared = false;

  for (const auto& track : job.tracks) {
    const auto plan = artifacts.track(track.role).plan;
    if (!plan) continue;
    std::set<std::int64_t> storedIndexes;
    std::map<std::int64_t, std::string> previousText;
    for (const auto& result : stored) {
      if (result.track != track.role) continue;
      storedIndexes.insert(result.chunkIndex);
      if (job.request.chainsPreviousText) previousText.insert_or_assign(result.chunkIndex, result.text);
    }
    std::vector<TolvaCore::Chunk> remaining;
    for (const auto& chunk : plan->chunks)
      if (!storedIndexes.contains(chunk.index)) remaining.push_back(chunk);
    if (remaining.empty()) continue;

    const auto source = job.openAudio(track);
    if (!prepared) {
      job.engines.recognizer->prepare(job.progressHandler(JobStage::recognizing, track));
      prepared = true;
    }
    for (const auto& chunk : remaining) {
      job.checkCancellation();
      job.gate->waitUntilOpen(job.stop);
      const auto samples = source->readTicks(chunk.range());
      const auto previous = previousText.find(chunk.index - 1);
      options.initialPrompt = RecognitionText::promptText(
          job.request.prompt, previous == previousText.end() ? std::nullopt : std::optional(previous->second));

      const auto first = job.engines.recognizer->recognize(samples, options);
      RawRecognition kept = first;
      std::int64_t attempts = 1;
      if (!TolvaCore::ConfidenceGates::passes(first) && !first.words.empty()) {
        const auto second = job.engines.recognizer->recognize(samples, options);
        kept = better(first, second);
        attempts = 2;
      }
      const auto result =
          ChunkResult::make(chunk, RecognitionText::removingDirectionControls(kept), attempts, track.role);
      job.store->saveChunk(result);
      if (job.request.chainsPreviousText) previousText.insert_or_assign(chunk.index, kept.text);
      ++done;
      job.yield(JobEvent::chunkFinished(done, total));
    }
  }
}

}  // namespace tolva::JobEngine::RecognitionStage
