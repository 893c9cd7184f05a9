#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>
#include <vector>

#include "Platform/DiarizationRuntime/DiarizationAnalysis.hpp"
#include "Platform/DiarizationRuntime/DiarizationResult.hpp"
#include "Platform/DiarizationRuntime/DiarizerConfiguration.hpp"
#include "Platform/DiarizationRuntime/ModelSet.hpp"
#include "Platform/DiarizationRuntime/SampleSource.hpp"

namespace tolva::DiarizationRuntime {

// Offline speaker diarization of a whole source: the segmentation network
// over overlapping windows, one embedding per local speaker and window,
// clustering of those into speakers, and reconstruction of each speaker's
// stretches. A diarizer holds its configuration and a shared model set; once
// the models are set its operations change nothing, so one diarizer may
// serve several threads. Each operation uses every core.
class Diarizer {
public:
    // Called with (units done, units in all) after each step of the analysis,
    // from whichever thread finished it, one call at a time, with growing counts.
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

    // Throws DiarizationError::invalidConfiguration.
    explicit Diarizer(DiarizerConfiguration configuration);

    const DiarizerConfiguration& configuration() const { return configuration_; }
    // Before the first operation; not while one runs.
    void setModels(std::shared_ptr<const ModelSet> models);

    // Segmentation and embedding of the whole source. `audioLoadingSeconds`
    // is only reported back among the timings. Throws
    // DiarizationError::modelsNotSet, cancelled when `stop` is requested
    // (checked between windows), and whatever the source throws.
    DiarizationAnalysis analyze(const SampleSource& source, const Progress& progress, double audioLoadingSeconds,
                                std::stop_token stop = {}) const;

    // Speakers and their segments. Throws DiarizationError::noSpeechDetected
    // when no window holds speech, modelsNotSet without models.
    DiarizationResult cluster(const DiarizationAnalysis& analysis) const;

    // One embedding per (start, end) span in seconds, in order. Spans shorter
    // than half a second are repeated to that length, since the statistics
    // pooling needs several frames. Throws DiarizationError::invalidSpan for a
    // span that is not finite or holds no sample of the source.
    std::vector<std::vector<float>> embeddings(const SampleSource& source,
                                               const std::vector<std::pair<double, double>>& spans) const;

private:
    const ModelSet& models() const;
    struct SpeakerMask {
        std::int64_t speaker;
        std::vector<float> weights;
    };

    // Reads are serialised: a source need not be safe to read from several threads.
    std::vector<float> readWindow(const SampleSource& source, std::mutex& reading, std::int64_t start,
                                  std::int64_t length) const;
    void segmentWindows(const SampleSource& source, DiarizationAnalysis& analysis, const std::function<void(std::int64_t)>& advance,
                        const std::stop_token& stop) const;
    void embedWindows(const SampleSource& source, DiarizationAnalysis& analysis, const std::function<void(std::int64_t)>& advance,
                      const std::stop_token& stop) const;
    std::vector<SpeakerMask> speakerMasks(DiarizationAnalysis& analysis, std::int64_t chunk) const;

    DiarizerConfiguration configuration_;
    std::shared_ptr<const ModelSet> models_;
};

}  // namespace tolva::DiarizationRuntime
