#include "Platform/DiarizationRuntime/Diarizer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/ParallelWork.hpp"
#include "Platform/DiarizationRuntime/SpeakerClustering.hpp"
#include "Platform/DiarizationRuntime/SpeakerTimeline.hpp"

namespace tolva::DiarizationRuntime {
namespace {

// The shortest clip the embedding network is given: half a second.
constexpr double minimumEmbeddingSeconds = 0.5;
// Fewer samples than one filter-bank frame cannot be embedded at all; this
// decides when a speaker's overlap-free frames are enough on their own.
constexpr std::int64_t minimumMaskSamples = 400;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void checkStop(const std::stop_token& stop) {
    if (stop.stop_requested()) throw DiarizationError(DiarizationError::Case::cancelled, "");
}

}  // namespace

Diarizer::Diarizer(DiarizerConfiguration configuration) : configuration_(std::move(configuration)) {
    configuration_.validate();
}

void Diarizer::setModels(std::shared_ptr<const ModelSet> models) { models_ = std::move(models); }

const ModelSet& Diarizer::models() const {
    if (!models_) throw DiarizationError(DiarizationError::Case::modelsNotSet, "");
    return *models_;
}

std::vector<float> Diarizer::readWindow(const SampleSource& source, std::mutex& reading, std::int64_t start,
                                        std::int64_t length) const {
    // Windows reaching past the end are padded with silence.
    std::vector<float> window(static_cast<std::size_t>(length), 0.0f);
    const std::lock_guard lock(reading);
    const std::int64_t available = std::min(length, source.sampleCount() - start);
    if (available > 0) source.copySamples(window.data(), start, available);
    return window;
}

DiarizationAnalysis Diarizer::analyze(const SampleSource& source, const Progress& progress,
                                      double audioLoadingSeconds, std::stop_token stop) const {
    const ModelSet& set = models();
    const auto& options = configuration_.segmentation;
    DiarizationAnalysis analysis;
    analysis.sampleRate = options.sampleRate;
    analysis.sampleCount = source.sampleCount();
    analysis.windowSamples = std::llround(options.windowSeconds * options.sampleRate);
    analysis.stepSamples = std::max<std::int64_t>(1, std::llround(options.stepRatio * static_cast<double>(analysis.windowSamples)));
    analysis.framesPerChunk = set.segmentation.frameCount(analysis.windowSamples);
    analysis.localSpeakers = set.segmentation.powerset().speakers();
    analysis.frameStep = set.segmentation.frameStep();
    analysis.frameDuration = set.segmentation.receptiveField();
    analysis.timings.audioLoadingSeconds = audioLoadingSeconds;
    if (analysis.sampleCount <= 0) return analysis;
    if (analysis.framesPerChunk < 1) {
        throw DiarizationError(DiarizationError::Case::invalidConfiguration, "segmentation.windowSeconds");
    }

    // Windows every step from the start; the last one may reach past the end.
    const std::int64_t beyond = std::max<std::int64_t>(0, analysis.sampleCount - analysis.windowSamples);
    analysis.chunkCount = 1 + (beyond + analysis.stepSamples - 1) / analysis.stepSamples;
    const std::int64_t total = 2 * analysis.chunkCount;
    std::int64_t done = 0;
    std::mutex progressMutex;
    // Workers finish in any order; the count they report only grows.
    const auto advance = [&](std::int64_t units) {
        const std::lock_guard lock(progressMutex);
        done += units;
        if (progress) progress(done, total);
    };

    const auto segmentationStart = std::chrono::steady_clock::now();
    segmentWindows(source, analysis, advance, stop);
    analysis.timings.segmentationSeconds = secondsSince(segmentationStart);

    const auto embeddingStart = std::chrono::steady_clock::now();
    embedWindows(source, analysis, advance, stop);
    analysis.timings.embeddingSeconds = secondsSince(embeddingStart);
    return analysis;
}

void Diarizer::segmentWindows(const SampleSource& source, DiarizationAnalysis& analysis,
                              const std::function<void(std::int64_t)>& advance, const std::stop_token& stop) const {
    const ModelSet& set = models();
    const std::int64_t batchSize = configuration_.segmentation.batchSize;
    const std::int64_t frames = analysis.framesPerChunk;
    const std::int64_t speakers = analysis.localSpeakers;
    const std::int64_t classes = set.segmentation.powerset().classCount();
    analysis.activity.resize(static_cast<std::size_t>(analysis.chunkCount * frames * speakers));
    const std::int64_t batches = (analysis.chunkCount + batchSize - 1) / batchSize;
    std::mutex reading;
    parallelFor(batches, [&](std::int64_t index) {
        checkStop(stop);
        const std::int64_t first = index * batchSize;
        const std::int64_t batch = std::min(batchSize, analysis.chunkCount - first);
        const auto span = readWindow(source, reading, first * analysis.stepSamples,
                                     (batch - 1) * analysis.stepSamples + analysis.windowSamples);
        const auto scores = set.segmentation.logProbabilities(span.data(), batch, analysis.windowSamples,
                                                              analysis.stepSamples);
        for (std::int64_t b = 0; b < batch; ++b) {
            const auto activity = set.segmentation.powerset().activity(scores.data() + b * frames * classes, frames);
            std::copy(activity.begin(), activity.end(), analysis.activity.begin() + (first + b) * frames * speakers);
        }
        advance(batch);
    });
}

std::vector<Diarizer::SpeakerMask> Diarizer::speakerMasks(DiarizationAnalysis& analysis, std::int64_t chunk) const {
    const std::int64_t frames = analysis.framesPerChunk;
    const std::int64_t speakers = analysis.localSpeakers;
    const float* activity = analysis.activity.data() + chunk * frames * speakers;
    const double frameSeconds = static_cast<double>(analysis.frameStep) / analysis.sampleRate;
    const auto minimumCleanFrames = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(frames * minimumMaskSamples) / static_cast<double>(analysis.windowSamples)));
    std::vector<SpeakerMask> masks;
    for (std::int64_t s = 0; s < speakers; ++s) {
        std::vector<float> mask(static_cast<std::size_t>(frames));
        std::vector<float> clean(static_cast<std::size_t>(frames));
        std::int64_t active = 0;
        std::int64_t alone = 0;
        for (std::int64_t f = 0; f < frames; ++f) {
            const float* row = activity + f * speakers;
            float present = 0.0f;
            for (std::int64_t other = 0; other < speakers; ++other) present += row[other];
            mask[static_cast<std::size_t>(f)] = row[s];
            clean[static_cast<std::size_t>(f)] = present < 2.0f ? row[s] : 0.0f;
            active += row[s] > 0.0f ? 1 : 0;
            alone += clean[static_cast<std::size_t>(f)] > 0.0f ? 1 : 0;
        }
        if (active == 0 || static_cast<double>(active) * frameSeconds < configuration_.embedding.minSegmentSeconds) continue;
        const bool useClean = configuration_.embedding.excludeOverlap && alone > minimumCleanFrames;
        masks.push_back({s, useClean ? std::move(clean) : std::move(mask)});
        analysis.trainable[static_cast<std::size_t>(chunk * speakers + s)] =
            static_cast<double>(alone) >= configuration_.clustering.minActiveRatio * static_cast<double>(frames);
    }
    return masks;
}

void Diarizer::embedWindows(const SampleSource& source, DiarizationAnalysis& analysis,
                            const std::function<void(std::int64_t)>& advance, const std::stop_token& stop) const {
    const ModelSet& set = models();
    const std::int64_t speakers = analysis.localSpeakers;
    analysis.embeddings.resize(static_cast<std::size_t>(analysis.chunkCount * speakers));
    analysis.trainable.assign(static_cast<std::size_t>(analysis.chunkCount * speakers), false);
    std::vector<std::vector<SpeakerMask>> masks(static_cast<std::size_t>(analysis.chunkCount));
    for (std::int64_t chunk = 0; chunk < analysis.chunkCount; ++chunk) {
        masks[static_cast<std::size_t>(chunk)] = speakerMasks(analysis, chunk);
    }

    // Consecutive windows share one pass of the network over the stretch
    // they cover together: overlapping windows would otherwise each pay for
    // the same ten seconds again. A window's frames are then normalised by the
    // stretch's mean rather than its own.
    const std::int64_t group = configuration_.embedding.batchSize;
    const std::int64_t groups = (analysis.chunkCount + group - 1) / group;
    std::mutex reading;
    const std::int64_t hop = set.filterBank.options().frameShift;
    const std::int64_t windowTrunkFrames =
        set.embedding.trunkFrameCount(set.filterBank.frameCount(analysis.windowSamples));
    parallelFor(groups, [&](std::int64_t index) {
        checkStop(stop);
        std::int64_t first = index * group;
        std::int64_t last = std::min(first + group, analysis.chunkCount) - 1;
        const std::int64_t members = last - first + 1;
        while (first <= last && masks[static_cast<std::size_t>(first)].empty()) ++first;
        while (last >= first && masks[static_cast<std::size_t>(last)].empty()) --last;
        if (first <= last) {
            const std::int64_t start = first * analysis.stepSamples;
            const std::int64_t length = (last - first) * analysis.stepSamples + analysis.windowSamples;
            const auto samples = readWindow(source, reading, start, length);
            const auto features = set.filterBank.features(samples.data(), length);
            const FeatureMap trunk = set.embedding.trunk(features, set.filterBank.frameCount(length));
            for (std::int64_t chunk = first; chunk <= last; ++chunk) {
                const double offsetFrames = static_cast<double>((chunk - first) * analysis.stepSamples) / static_cast<double>(hop);
                const auto trunkOffset = std::llround(offsetFrames / static_cast<double>(set.embedding.timeReduction()));
                for (const SpeakerMask& mask : masks[static_cast<std::size_t>(chunk)]) {
                    analysis.embeddings[static_cast<std::size_t>(chunk * speakers + mask.speaker)] =
                        set.embedding.embed(trunk, trunkOffset, windowTrunkFrames, &mask.weights);
                }
            }
        }
        advance(members);
    });
}

DiarizationResult Diarizer::cluster(const DiarizationAnalysis& analysis) const {
    const ModelSet& set = models();
    const auto start = std::chrono::steady_clock::now();
    const bool anyActivity = std::any_of(analysis.activity.begin(), analysis.activity.end(), [](float v) { return v > 0.0f; });
    if (!anyActivity) throw DiarizationError(DiarizationError::Case::noSpeechDetected, "");

    const auto clusters = SpeakerClustering::cluster(
        {analysis.chunkCount, analysis.localSpeakers, analysis.embeddings, analysis.trainable}, set.pldaRho, set.psi,
        configuration_.clustering);
    DiarizationResult result;
    result.segments = SpeakerTimeline::reconstruct(analysis, clusters.assignments, clusters.centroids, configuration_);
    for (const auto& segment : result.segments) {
        if (result.speakerEmbeddings.contains(segment.speaker)) continue;
        for (std::size_t k = 0; k < clusters.centroids.size(); ++k) {
            if (SpeakerTimeline::label(static_cast<std::int64_t>(k)) == segment.speaker && !clusters.centroids[k].empty()) {
                result.speakerEmbeddings.emplace(segment.speaker, clusters.centroids[k]);
            }
        }
    }
    if (configuration_.includeChunkEmbeddings) {
        for (std::size_t i = 0; i < analysis.embeddings.size(); ++i) {
            if (!analysis.embeddings[i]) continue;
            const std::int64_t speaker = clusters.assignments[i];
            result.chunkEmbeddings.push_back({static_cast<std::int64_t>(i) / analysis.localSpeakers,
                                              static_cast<std::int64_t>(i) % analysis.localSpeakers,
                                              speaker < 0 ? std::string() : SpeakerTimeline::label(speaker),
                                              *analysis.embeddings[i]});
        }
    }
    result.timings = analysis.timings;
    result.timings.clusteringSeconds = secondsSince(start);
    return result;
}

std::vector<std::vector<float>> Diarizer::embeddings(const SampleSource& source,
                                                     const std::vector<std::pair<double, double>>& spans) const {
    const ModelSet& set = models();
    const double rate = configuration_.segmentation.sampleRate;
    const std::int64_t count = source.sampleCount();
    const auto minimum = std::llround(minimumEmbeddingSeconds * rate);
    // Every span is checked before any work starts, so the failure reported
    // is always the first bad span's.
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    for (const auto& [start, end] : spans) {
        if (!std::isfinite(start) || !std::isfinite(end)) {
            throw DiarizationError(DiarizationError::Case::invalidSpan, "not finite");
        }
        const std::int64_t first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(start * rate)));
        const std::int64_t last = std::min<std::int64_t>(count, static_cast<std::int64_t>(std::ceil(end * rate)));
        if (last <= first) {
            throw DiarizationError(DiarizationError::Case::invalidSpan,
                                   std::to_string(start) + " to " + std::to_string(end));
        }
        ranges.emplace_back(first, last);
    }
    std::vector<std::vector<float>> result(spans.size());
    std::mutex reading;
    parallelFor(static_cast<std::int64_t>(ranges.size()), [&](std::int64_t index) {
        const auto [first, last] = ranges[static_cast<std::size_t>(index)];
        std::vector<float> samples = readWindow(source, reading, first, last - first);
        for (std::size_t i = samples.size(); static_cast<std::int64_t>(samples.size()) < minimum; ++i) {
            samples.push_back(samples[i % static_cast<std::size_t>(last - first)]);
        }
        const auto length = static_cast<std::int64_t>(samples.size());
        const auto features = set.filterBank.features(samples.data(), length);
        const FeatureMap trunk = set.embedding.trunk(features, set.filterBank.frameCount(length));
        result[static_cast<std::size_t>(index)] = set.embedding.embed(trunk, 0, trunk.width, nullptr);
    });
    return result;
}

}  // namespace tolva::DiarizationRuntime
