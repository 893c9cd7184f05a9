#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/Diarizer.hpp"
#include "SpeakerSeparation/DiarizationMapping.hpp"
#include "SpeakerSeparation/PCMSampleSource.hpp"
#include "SpeakerSeparation/SpeakerSeparationError.hpp"
#include "SpeakerSeparation/VoiceprintSpans.hpp"
#include "TolvaCore/Timeline.hpp"

namespace tolva::SpeakerSeparation {

using DiarizationRuntime::DiarizationError;
using DiarizationRuntime::Diarizer;
using DiarizationRuntime::DiarizerConfiguration;
using DiarizationRuntime::ModelSet;
using TolvaCore::Diarization;

namespace {

void report(const TolvaCore::ProgressHandler& progress, double fraction) {
  if (progress) progress(fraction);
}

void requireRecognitionRate(const TolvaCore::PCMSource& source) {
  const double rate = source.sampleRate();
  if (rate != static_cast<double>(TolvaCore::Timeline::recognitionSampleRate)) {
    throw SpeakerSeparationError::unsupportedSampleRate(rate);
  }
}

// What a separation needs once the checks have passed.
struct Diarizing {
  DiarizerConfiguration configuration;
  std::shared_ptr<const ModelSet> models;
};

}  // namespace

PyannoteSpeakerSeparator::PyannoteSpeakerSeparator(std::filesystem::path modelsDirectory, PyannoteSettings settings)
    : modelsDirectory_(std::move(modelsDirectory)), settings_(settings) {}

void PyannoteSpeakerSeparator::prepare() {
  executor_.submit([this] { keptModels(); }).get();
}

void PyannoteSpeakerSeparator::unload() {
  executor_.submit([this] { models_.reset(); }).get();
}

std::shared_ptr<const ModelSet> PyannoteSpeakerSeparator::loadedModels() {
  return executor_.submit([this] { return keptModels(); }).get();
}

Diarization PyannoteSpeakerSeparator::separate(TolvaCore::PCMSource& source, const TolvaCore::SpeakerCountHint& hint,
                                               const TolvaCore::ProgressHandler& progress,
                                               const TolvaCore::StopToken& stop) {
  const auto setup = executor_
                         .submit([&]() -> std::optional<Diarizing> {
                           requireRecognitionRate(source);
                           auto configuration = diarizerConfiguration(settings_, hint);
                           if (source.frameCount() < 1) return std::nullopt;
                           auto models = keptModels();
                           report(progress, 0.0);
                           return Diarizing{std::move(configuration), std::move(models)};
                         })
                         .get();
  if (!setup) return Diarization::empty();

  // The networks run on the caller's thread, leaving the executor to other calls.
  std::optional<DiarizationRuntime::DiarizationResult> result;
  try {
    TolvaCore::throwIfStopped(stop);
    Diarizer diarizer(setup->configuration);
    diarizer.setModels(setup->models);
    const PCMSampleSource samples(source);
    Diarizer::Progress analysisProgress;
    if (progress) {
      analysisProgress = [&progress](std::int64_t done, std::int64_t total) {
        progress(static_cast<double>(done) * 0.95 / std::max(static_cast<double>(total), 1.0));
      };
    }
    result = diarizer.cluster(diarizer.analyze(samples, analysisProgress, 0.0, stop));
  } catch (const DiarizationError& error) {
    if (error.kind() == DiarizationError::Case::cancelled) throw TolvaCore::CancellationError();
    if (error.kind() != DiarizationError::Case::noSpeechDetected) throw;
  }

  return executor_
      .submit([&] {
        Diarization diarization =
            result ? DiarizationMapping::makeDiarization(result->segments, result->speakerEmbeddings,
                                                         source.frameCount() * TolvaCore::Timeline::ticksPerRecognitionSample)
                   : Diarization::empty();
        report(progress, 1.0);
        return diarization;
      })
      .get();
}

std::vector<float> PyannoteSpeakerSeparator::singleSpeakerEmbedding(const Diarization& diarization) {
  std::map<TolvaCore::SpeakerID, TolvaCore::Ticks> spoken;
  for (const auto& turn : diarization.turns) spoken[turn.speaker] += turn.range.length();
  if (spoken.empty()) throw SpeakerSeparationError::noSpeechInClip();
  // max_element keeps the first of equal totals, and the map runs from the lowest id.
  const auto chosen = std::max_element(spoken.begin(), spoken.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  const auto embedding = diarization.embeddings.find(chosen);
  if (embedding == diarization.embeddings.end()) throw SpeakerSeparationError::noSpeechInClip();
  return embedding->second;
}

std::vector<float> PyannoteSpeakerSeparator::separateSingleSpeaker(TolvaCore::PCMSource& source) {
  return singleSpeakerEmbedding(separate(source, TolvaCore::SpeakerCountHint::exactly(1), {}, {}));
}

std::vector<TolvaCore::Voiceprint> PyannoteSpeakerSeparator::voiceprints(
    TolvaCore::PCMSource& source, const std::vector<TolvaCore::SampleRange>& ranges) {
  const auto setup = executor_
                         .submit([&]() -> std::optional<Diarizing> {
                           requireRecognitionRate(source);
                           if (ranges.empty() || source.frameCount() < 1) return std::nullopt;
                           auto configuration = diarizerConfiguration(settings_, TolvaCore::SpeakerCountHint::unknown());
                           return Diarizing{std::move(configuration), keptModels()};
                         })
                         .get();
  if (!setup) return {};

  Diarizer diarizer(setup->configuration);
  diarizer.setModels(setup->models);
  const PCMSampleSource samples(source);
  const auto vectors = diarizer.embeddings(samples, voiceprintSpans(ranges, source.frameCount(), source.sampleRate()));
  std::vector<TolvaCore::Voiceprint> voiceprints;
  for (std::size_t i = 0; i < std::min(vectors.size(), ranges.size()); ++i) {
    voiceprints.push_back(TolvaCore::Voiceprint{ranges[i], vectors[i]});
  }
  return voiceprints;
}

}  // namespace tolva::SpeakerSeparation
