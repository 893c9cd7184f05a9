#include "SpeakerSeparation/PyannoteSettings.hpp"

#include <variant>

#include "SpeakerSeparation/SpeakerSeparationError.hpp"

namespace tolva::SpeakerSeparation {

DiarizationRuntime::DiarizerConfiguration diarizerConfiguration(const PyannoteSettings& settings,
                                                                const TolvaCore::SpeakerCountHint& hint) {
  using TolvaCore::SpeakerCountHint;
  if (!hint.isAcceptable()) throw SpeakerSeparationError::invalidHint(hint);

  DiarizationRuntime::DiarizerConfiguration configuration;
  configuration.segmentation.minDurationOn = 0;
  configuration.segmentation.minDurationOff = 0;
  configuration.segmentation.stepRatio = settings.stepRatio;
  configuration.segmentation.batchSize = settings.segmentationBatchSize;
  configuration.embedding.minSegmentSeconds = settings.minimumTurnSeconds;
  // Exclusive turns are derived from the overlapping ones by our own scoring.
  configuration.postProcessing.exclusive = false;
  configuration.includeChunkEmbeddings = false;

  auto& clustering = configuration.clustering;
  if (const auto* exactly = std::get_if<SpeakerCountHint::Exactly>(&hint.value)) {
    clustering.numberOfSpeakers = exactly->count;
    clustering.minSpeakers.reset();
    clustering.maxSpeakers.reset();
  } else if (const auto* between = std::get_if<SpeakerCountHint::Between>(&hint.value)) {
    clustering.numberOfSpeakers.reset();
    clustering.minSpeakers = between->lower;
    clustering.maxSpeakers = between->upper;
  }
  configuration.validate();
  return configuration;
}

}  // namespace tolva::SpeakerSeparation
