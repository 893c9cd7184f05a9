#include "Platform/DiarizationRuntime/DiarizerConfiguration.hpp"

#include <cmath>
#include <string>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"

namespace tolva::DiarizationRuntime {
namespace {

void require(bool condition, const char* field) {
    if (!condition) throw DiarizationError(DiarizationError::Case::invalidConfiguration, field);
}

bool finite(double value) { return std::isfinite(value); }

}  // namespace

void DiarizerConfiguration::validate() const {
    const auto& s = segmentation;
    require(s.sampleRate == 16000, "segmentation.sampleRate");
    require(finite(s.windowSeconds) && s.windowSeconds > 0, "segmentation.windowSeconds");
    require(finite(s.stepRatio) && s.stepRatio > 0 && s.stepRatio <= 1, "segmentation.stepRatio");
    require(s.batchSize >= 1, "segmentation.batchSize");
    require(finite(s.minDurationOn) && s.minDurationOn >= 0, "segmentation.minDurationOn");
    require(finite(s.minDurationOff) && s.minDurationOff >= 0, "segmentation.minDurationOff");
    require(finite(s.onset) && s.onset >= 0 && s.onset <= 1, "segmentation.onset");
    require(finite(s.offset) && s.offset >= 0 && s.offset <= s.onset, "segmentation.offset");

    require(embedding.batchSize >= 1, "embedding.batchSize");
    require(finite(embedding.minSegmentSeconds) && embedding.minSegmentSeconds >= 0, "embedding.minSegmentSeconds");

    const auto& c = clustering;
    require(finite(c.threshold) && c.threshold > 0, "clustering.threshold");
    require(finite(c.fa) && c.fa > 0, "clustering.fa");
    require(finite(c.fb) && c.fb > 0, "clustering.fb");
    require(c.maxIterations >= 1, "clustering.maxIterations");
    require(finite(c.tolerance) && c.tolerance >= 0, "clustering.tolerance");
    require(finite(c.initialSmoothing) && c.initialSmoothing >= 0, "clustering.initialSmoothing");
    require(finite(c.minActiveRatio) && c.minActiveRatio >= 0 && c.minActiveRatio <= 1, "clustering.minActiveRatio");
    require(!c.numberOfSpeakers || *c.numberOfSpeakers >= 1, "clustering.numberOfSpeakers");
    require(!c.numberOfSpeakers || (!c.minSpeakers && !c.maxSpeakers), "clustering.numberOfSpeakers");
    require(!c.minSpeakers || *c.minSpeakers >= 1, "clustering.minSpeakers");
    require(!c.maxSpeakers || *c.maxSpeakers >= 1, "clustering.maxSpeakers");
    require(!c.minSpeakers || !c.maxSpeakers || *c.minSpeakers <= *c.maxSpeakers, "clustering.maxSpeakers");
}

}  // namespace tolva::DiarizationRuntime
