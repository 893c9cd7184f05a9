#include "JobEngine/MergeStage.hpp"

#include "JobEngine/SeparationStage.hpp"
#include "Merge/CallMerge.hpp"
#include "Merge/TranscriptMerger.hpp"
#include "TolvaCore/Timeline.hpp"

#include <algorithm>

namespace tolva::JobEngine::MergeStage {

using TolvaCore::ChunkResult;
using TolvaCore::JobStage;
using TolvaCore::RecordingTrackRole;
using TolvaCore::SpeakerID;

namespace {

constexpr double weakSignalToNoiseDB = 15.0;
constexpr std::int64_t emptyPlanVersion = 2;

TolvaCore::ChunkPlan planOrEmpty(const JobContext& job, const std::optional<TolvaCore::ChunkPlan>& plan) {
  if (plan) return *plan;
  return {{}, {}, job.totalTicks(), emptyPlanVersion};
}

std::optional<Merge::TrackLevels> levels(const TrackArtifacts& track) {
  if (!track.features || !track.conditioning) return std::nullopt;
  return Merge::TrackLevels{*track.features, track.conditioning->gainDB};
}

std::vector<ChunkResult> resultsOf(const std::vector<ChunkResult>& results,
                                   std::optional<RecordingTrackRole> track) {
  std::vector<ChunkResult> selected;
  std::copy_if(results.begin(), results.end(), std::back_inserter(selected),
               [&](const ChunkResult& result) { return result.track == track; });
  return selected;
}

}  // namespace

std::set<SpeakerID> weakSpeakers(const std::optional<TolvaCore::TriageReport>& report) {
  std::set<SpeakerID> weak;
  if (!report) return weak;
  for (const auto& level : report->speakerLevels)
    if (level.signalToNoiseDB < weakSignalToNoiseDB) weak.insert(level.speaker);
  return weak;
}

std::vector<TolvaCore::TranscriptItem> mergingAdjacentPauses(const std::vector<TolvaCore::TranscriptItem>& items) {
  std::vector<TolvaCore::TranscriptItem> merged;
  for (const auto& item : items) {
    const auto* pause = item.pause();
    const auto* lastPause = merged.empty() ? nullptr : merged.back().pause();
    if (pause && lastPause) {
      merged.back() = {TolvaCore::SkippedSilence{lastPause->startSample,
                                                 std::max(lastPause->endSample, pause->endSample)}};
      continue;
    }
    merged.push_back(item);
  }
  return merged;
}

std::vector<TolvaCore::Voiceprint> voiceprints(const JobContext& job, const Merge::MergeInput& input,
                                               const JobTrack& track) {
  if (!job.engines.separator || job.policy.reducesToTwoGroups) return {};
  const auto ranges = Merge::TranscriptMerger::voiceCheckRanges(input);
  if (ranges.empty()) return {};
  std::vector<TolvaCore::Voiceprint> found;
  // The voice check only refines speakers: any failure here leaves the merge
  // without voiceprints instead of failing the job.
  try {
    const auto source = job.openAudio(track);
    found = job.engines.separator->voiceprints(*source, ranges);
  } catch (...) {
    return {};
  }
  if (found.size() != ranges.size()) return {};
  // The separator may widen short ranges; the merger looks voiceprints up by
  // the exact ranges it asked for.
  std::vector<TolvaCore::Voiceprint> paired;
  for (std::size_t i = 0; i < ranges.size(); ++i) paired.push_back({ranges[i], std::move(found[i].vector)});
  return paired;
}

TolvaCore::MachineTranscript mergeTracks(const JobContext& job, const JobArtifacts& artifacts,
                                         const std::string& modelID) {
  const auto results = job.store->chunkResults();
  const auto& first = job.tracks.front();

  Merge::MergeInput input;
  input.plan = planOrEmpty(job, artifacts.plan);
  input.results = job.isCall() ? resultsOf(results, first.role) : results;
  input.diarization = artifacts.diarization.value_or(TolvaCore::Diarization::empty());
  input.markers = job.request.manifest.markers;
  input.language = job.request.language;
  input.modelID = modelID;
  input.layout = job.policy.layout;
  input.weakSpeakers = weakSpeakers(artifacts.triage);
  input.voiceprints = voiceprints(job, input, first);

  TolvaCore::MachineTranscript transcript;
  if (job.isCall()) {
    const auto microphone = artifacts.track(RecordingTrackRole::microphone);
    const SpeakerID owner =
        artifacts.diarization ? SeparationStage::nextSpeakerID(*artifacts.diarization) : SpeakerID{0};
    if (weakSpeakers(microphone.triage).contains(SpeakerID{0})) input.weakSpeakers.insert(owner);
    const auto systemLevels = levels(artifacts.track(first.role));
    transcript = Merge::mergeCall({std::move(input), planOrEmpty(job, microphone.plan),
                                   resultsOf(results, RecordingTrackRole::microphone), owner, systemLevels,
                                   levels(microphone)});
  } else {
    transcript = Merge::TranscriptMerger::transcript(input);
  }
  transcript.items = mergingAdjacentPauses(transcript.items);
  return transcript;
}

TolvaCore::MachineTranscript merge(const JobContext& job, JobArtifacts& artifacts) {
  job.checkCancellation();
  job.yield(JobEvent::stageStarted(JobStage::merged));
  const auto modelID = job.engines.recognizer->modelID();
  auto transcript = mergeTracks(job, artifacts, modelID);
  artifacts.transcript = transcript;
  job.store->save(artifacts, JobStage::readyForReview);
  job.yield(JobEvent::finished());
  return transcript;
}

}  // namespace tolva::JobEngine::MergeStage
