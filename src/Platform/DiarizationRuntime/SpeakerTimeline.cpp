#include "Platform/DiarizationRuntime/SpeakerTimeline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"

namespace tolva::DiarizationRuntime {
namespace {

struct Run {
    std::int64_t speaker;
    std::int64_t firstFrame;
    std::int64_t endFrame;  // exclusive
    double start;
    double end;
};

}  // namespace

std::string SpeakerTimeline::label(std::int64_t speaker) {
    char text[32];
    std::snprintf(text, sizeof text, "SPEAKER_%02lld", static_cast<long long>(speaker));
    return text;
}

std::vector<DiarizedSegment> SpeakerTimeline::reconstruct(const DiarizationAnalysis& analysis,
                                                          const std::vector<std::int64_t>& assignments,
                                                          const std::vector<std::vector<float>>& centroids,
                                                          const DiarizerConfiguration& configuration) {
    const std::int64_t chunks = analysis.chunkCount;
    const std::int64_t frames = analysis.framesPerChunk;
    const std::int64_t local = analysis.localSpeakers;
    const auto speakers = static_cast<std::int64_t>(centroids.size());
    const double step = static_cast<double>(analysis.frameStep);
    // Window c starts at the frame nearest to its start time.
    const auto startFrame = [&](std::int64_t c) {
        return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(c * analysis.stepSamples) / step));
    };
    const std::int64_t total = chunks == 0 ? 0 : startFrame(chunks - 1) + frames;

    std::vector<double> coverage(static_cast<std::size_t>(total), 0.0);
    std::vector<double> talking(static_cast<std::size_t>(total), 0.0);
    std::vector<double> activation(static_cast<std::size_t>(total * std::max<std::int64_t>(speakers, 1)), 0.0);
    for (std::int64_t c = 0; c < chunks; ++c) {
        const std::int64_t offset = startFrame(c);
        const float* activity = analysis.activity.data() + c * frames * local;
        const std::int64_t* assigned = assignments.data() + c * local;
        for (std::int64_t f = 0; f < frames; ++f) {
            const auto frame = static_cast<std::size_t>(offset + f);
            coverage[frame] += 1.0;
            for (std::int64_t s = 0; s < local; ++s) {
                const float value = activity[f * local + s];
                talking[frame] += value;
                // Assignments within one window are distinct, so each adds once.
                if (assigned[s] >= 0) {
                    activation[frame * static_cast<std::size_t>(speakers) + static_cast<std::size_t>(assigned[s])] += value;
                }
            }
        }
    }

    const auto& clustering = configuration.clustering;
    std::int64_t cap = local;
    if (clustering.numberOfSpeakers) cap = *clustering.numberOfSpeakers;
    if (clustering.maxSpeakers) cap = *clustering.maxSpeakers;
    if (configuration.postProcessing.exclusive) cap = 1;
    std::vector<std::int64_t> count(static_cast<std::size_t>(total), 0);
    bool anySpeech = false;
    for (std::size_t f = 0; f < count.size(); ++f) {
        if (coverage[f] == 0.0) continue;
        // Rounded half to even, as the reference does.
        const auto people = static_cast<std::int64_t>(std::nearbyint(talking[f] / coverage[f]));
        anySpeech = anySpeech || people > 0;
        count[f] = std::min(people, cap);
    }
    if (!anySpeech) throw DiarizationError(DiarizationError::Case::noSpeechDetected, "");

    std::vector<char> active(static_cast<std::size_t>(total * std::max<std::int64_t>(speakers, 1)), 0);
    std::vector<std::int64_t> order(static_cast<std::size_t>(speakers));
    for (std::int64_t f = 0; f < total; ++f) {
        if (count[static_cast<std::size_t>(f)] == 0 || speakers == 0) continue;
        const double* row = activation.data() + f * speakers;
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::int64_t a, std::int64_t b) { return row[a] > row[b]; });
        // A speaker none of whose windows heard anything here is never chosen.
        for (std::int64_t i = 0; i < std::min(count[static_cast<std::size_t>(f)], speakers) && row[order[static_cast<std::size_t>(i)]] > 0.0; ++i) {
            active[static_cast<std::size_t>(f * speakers + order[static_cast<std::size_t>(i)])] = 1;
        }
    }
    // Speech too short for any embedding has no speaker to carry it.
    if (speakers == 0) return {};

    const double rate = analysis.sampleRate;
    const double duration = static_cast<double>(analysis.sampleCount) / rate;
    const auto middle = [&](std::int64_t f) {
        return (static_cast<double>(f) * step + static_cast<double>(analysis.frameDuration) / 2.0) / rate;
    };
    const auto& segmentation = configuration.segmentation;
    std::vector<Run> runs;
    for (std::int64_t k = 0; k < speakers; ++k) {
        std::vector<Run> own;
        for (std::int64_t f = 0; f < total;) {
            if (!active[static_cast<std::size_t>(f * speakers + k)]) {
                ++f;
                continue;
            }
            std::int64_t g = f;
            while (g < total && active[static_cast<std::size_t>(g * speakers + k)]) ++g;
            // A run ends at the middle of its first silent frame, or of its
            // last frame at the end of the timeline.
            own.push_back({k, f, g, middle(f), middle(g < total ? g : total - 1)});
            f = g;
        }
        std::vector<Run> joined;
        for (const Run& run : own) {
            if (!joined.empty() && run.start - joined.back().end < segmentation.minDurationOff) {
                joined.back().end = run.end;
                joined.back().endFrame = run.endFrame;
            } else {
                joined.push_back(run);
            }
        }
        for (Run& run : joined) {
            run.end = std::min(run.end, duration);
            if (run.end > run.start && run.end - run.start >= segmentation.minDurationOn) runs.push_back(run);
        }
    }

    std::vector<DiarizedSegment> segments;
    for (const Run& run : runs) {
        double quality = 0.0;
        for (std::int64_t f = run.firstFrame; f < run.endFrame; ++f) {
            const auto frame = static_cast<std::size_t>(f);
            if (coverage[frame] > 0.0) {
                quality += activation[frame * static_cast<std::size_t>(speakers) + static_cast<std::size_t>(run.speaker)] / coverage[frame];
            }
        }
        quality /= static_cast<double>(std::max<std::int64_t>(run.endFrame - run.firstFrame, 1));

        // The speaker's own windows that overlap the segment.
        std::vector<float> embedding;
        std::int64_t members = 0;
        for (std::int64_t c = 0; c < chunks; ++c) {
            const std::int64_t first = startFrame(c);
            if (first >= run.endFrame || first + frames <= run.firstFrame) continue;
            for (std::int64_t s = 0; s < local; ++s) {
                const auto index = static_cast<std::size_t>(c * local + s);
                if (assignments[index] != run.speaker || !analysis.embeddings[index]) continue;
                const auto& e = *analysis.embeddings[index];
                if (embedding.empty()) embedding.assign(e.size(), 0.0f);
                for (std::size_t j = 0; j < e.size(); ++j) embedding[j] += e[j];
                ++members;
            }
        }
        if (members == 0) {
            embedding = centroids[static_cast<std::size_t>(run.speaker)];
        } else {
            for (float& v : embedding) v /= static_cast<float>(members);
        }
        segments.push_back({label(run.speaker), static_cast<float>(run.start), static_cast<float>(run.end),
                            static_cast<float>(std::min(quality, 1.0)), std::move(embedding)});
    }
    std::sort(segments.begin(), segments.end(), [](const DiarizedSegment& a, const DiarizedSegment& b) {
        return a.start != b.start ? a.start < b.start : a.speaker < b.speaker;
    });
    return segments;
}

}  // namespace tolva::DiarizationRuntime
