#include <cmath>
#include <map>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "Platform/DiarizationRuntime/AgglomerativeClustering.hpp"
#include "Platform/DiarizationRuntime/SpeakerClustering.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr std::size_t dimension = 8;

PldaTransform identityPlda() {
    std::vector<double> eye(dimension * dimension, 0.0);
    for (std::size_t i = 0; i < dimension; ++i) eye[i * dimension + i] = 1.0;
    const std::vector<double> zero(dimension, 0.0);
    return PldaTransform({zero, eye, zero, zero, eye});
}

const std::vector<double> psi(dimension, 20.0);

// Unit-length speaker voices far apart, and noisy utterances of them.
struct Voices {
    std::vector<std::vector<float>> centres;
    std::mt19937 random{3};

    explicit Voices(std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            std::vector<float> centre(dimension, 0.0f);
            centre[k] = 1.0f;
            centres.push_back(centre);
        }
    }
    std::vector<float> utterance(std::size_t speaker) {
        std::normal_distribution<float> noise(0.0f, 0.03f);
        std::vector<float> e = centres[speaker];
        for (float& v : e) v += noise(random);
        return e;
    }
};

// `plan[chunk][local]` is the true speaker of each local speaker, -1 for silence.
SpeakerClustering::Input inputFor(Voices& voices, const std::vector<std::vector<int>>& plan) {
    SpeakerClustering::Input input;
    input.chunks = static_cast<std::int64_t>(plan.size());
    input.localSpeakers = 3;
    for (const auto& chunk : plan) {
        for (const int speaker : chunk) {
            input.embeddings.push_back(speaker < 0 ? std::nullopt
                                                   : std::optional(voices.utterance(static_cast<std::size_t>(speaker))));
            input.trainable.push_back(speaker >= 0);
        }
    }
    return input;
}

std::vector<std::vector<int>> rotatingPlan(int speakers, int chunks) {
    std::vector<std::vector<int>> plan;
    for (int c = 0; c < chunks; ++c) {
        std::vector<int> chunk;
        for (int l = 0; l < 3; ++l) chunk.push_back(l < speakers ? (c + l) % speakers : -1);
        plan.push_back(chunk);
    }
    return plan;
}

// Number of found speakers, failing unless every found speaker holds
// utterances of one true speaker only.
std::size_t consistentSpeakers(const std::vector<std::vector<int>>& plan, const SpeakerClustering::Result& result) {
    std::map<std::int64_t, std::set<int>> truth;
    for (std::size_t c = 0; c < plan.size(); ++c) {
        for (std::size_t l = 0; l < 3; ++l) {
            const auto assigned = result.assignments[c * 3 + l];
            if (plan[c][l] < 0) {
                EXPECT_EQ(assigned, -1);
                continue;
            }
            EXPECT_GE(assigned, 0);
            truth[assigned].insert(plan[c][l]);
        }
    }
    for (const auto& [speaker, sources] : truth) EXPECT_EQ(sources.size(), 1u) << "speaker " << speaker;
    return truth.size();
}

TEST(SpeakerClusteringTest, SeparatedVoicesAreFoundWithoutAHint) {
    for (const int speakers : {1, 2, 3}) {
        SCOPED_TRACE(speakers);
        Voices voices(3);
        const auto plan = rotatingPlan(speakers, 12);
        const auto result = SpeakerClustering::cluster(inputFor(voices, plan), identityPlda(), psi, {});
        EXPECT_EQ(consistentSpeakers(plan, result), static_cast<std::size_t>(speakers));
        for (const auto& centroid : result.centroids) EXPECT_EQ(centroid.size(), dimension);
    }
}

TEST(SpeakerClusteringTest, CountHintsOverrideTheFoundNumber) {
    struct Case {
        int trueSpeakers;
        std::optional<std::int64_t> exact, minimum, maximum;
        std::size_t expected;
    };
    const std::vector<Case> cases{
        {3, 3, {}, {}, 3},
        {3, {}, 2, 3, 3},
        {2, {}, 3, 4, 3},
        {3, {}, 1, 2, 2},
        {3, 1, {}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trueSpeakers);
        Voices voices(3);
        DiarizerConfiguration::Clustering options;
        options.numberOfSpeakers = c.exact;
        options.minSpeakers = c.minimum;
        options.maxSpeakers = c.maximum;
        const auto plan = rotatingPlan(c.trueSpeakers, 12);
        const auto result = SpeakerClustering::cluster(inputFor(voices, plan), identityPlda(), psi, options);
        std::set<std::int64_t> used(result.assignments.begin(), result.assignments.end());
        used.erase(-1);
        EXPECT_EQ(used.size(), c.expected);
        // Local speakers of one window never share a speaker when there are enough.
        for (std::size_t chunk = 0; chunk < plan.size() && c.expected >= 3; ++chunk) {
            std::set<std::int64_t> local(result.assignments.begin() + chunk * 3, result.assignments.begin() + chunk * 3 + 3);
            EXPECT_EQ(local.size(), 3u);
        }
    }
}

TEST(SpeakerClusteringTest, NoEmbeddingsMeansNoSpeakers) {
    Voices voices(1);
    const auto plan = std::vector<std::vector<int>>(4, {-1, -1, -1});
    const auto result = SpeakerClustering::cluster(inputFor(voices, plan), identityPlda(), psi, {});
    EXPECT_TRUE(result.centroids.empty());
    EXPECT_EQ(result.assignments, std::vector<std::int64_t>(12, -1));
}

TEST(SpeakerClusteringTest, ASingleTrainableUtteranceIsOneSpeaker) {
    Voices voices(2);
    auto input = inputFor(voices, {{0, -1, -1}, {1, -1, -1}});
    input.trainable = {true, false, false, false, false, false};
    const auto result = SpeakerClustering::cluster(input, identityPlda(), psi, {});
    EXPECT_EQ(result.assignments, (std::vector<std::int64_t>{0, -1, -1, 0, -1, -1}));
    ASSERT_EQ(result.centroids.size(), 1u);
}

TEST(AgglomerativeClusteringTest, CutsAtTheThreshold) {
    const std::vector<std::vector<float>> points{{0.0f, 0.0f}, {0.1f, 0.0f}, {5.0f, 0.0f}, {0.0f, 0.3f}, {5.2f, 0.0f}};
    EXPECT_EQ(agglomerate(points, 0.5), (std::vector<std::int64_t>{0, 0, 1, 0, 1}));
    EXPECT_EQ(agglomerate(points, 0.15), (std::vector<std::int64_t>{0, 0, 1, 2, 3}));
    EXPECT_EQ(agglomerate(points, 10.0), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(agglomerate({}, 1.0), (std::vector<std::int64_t>{}));
    // Merged centroids move: {0,0}+{0.1,0} sits at 0.05, so {0.3,0} at 0.25 from it joins at 0.26.
    EXPECT_EQ(agglomerate({{0.0f}, {0.1f}, {0.3f}}, 0.26), (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(agglomerate({{0.0f}, {0.1f}, {0.3f}}, 0.24), (std::vector<std::int64_t>{0, 0, 1}));
}

// Centroid linkage the slow way: merge the closest pair of centroids until
// the closest pair is farther apart than the threshold.
std::vector<std::int64_t> naiveAgglomerate(const std::vector<std::vector<float>>& points, double threshold) {
    std::vector<std::vector<double>> centres;
    std::vector<double> sizes;
    std::vector<std::int64_t> owner;
    for (std::size_t i = 0; i < points.size(); ++i) {
        centres.emplace_back(points[i].begin(), points[i].end());
        sizes.push_back(1.0);
        owner.push_back(static_cast<std::int64_t>(i));
    }
    std::vector<bool> active(points.size(), true);
    for (;;) {
        double best = INFINITY;
        std::size_t a = 0, b = 0;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            for (std::size_t j = i + 1; j < centres.size() && active[i]; ++j) {
                if (!active[j]) continue;
                double d = 0.0;
                for (std::size_t k = 0; k < centres[i].size(); ++k) d += (centres[i][k] - centres[j][k]) * (centres[i][k] - centres[j][k]);
                if (d < best) {
                    best = d;
                    a = i;
                    b = j;
                }
            }
        }
        if (!(std::sqrt(best) <= threshold)) break;
        for (std::size_t k = 0; k < centres[a].size(); ++k) {
            centres[b][k] = (sizes[a] * centres[a][k] + sizes[b] * centres[b][k]) / (sizes[a] + sizes[b]);
        }
        sizes[b] += sizes[a];
        active[a] = false;
        for (auto& o : owner) {
            if (o == static_cast<std::int64_t>(a)) o = static_cast<std::int64_t>(b);
        }
    }
    std::map<std::int64_t, std::int64_t> renumber;
    std::vector<std::int64_t> labels;
    for (const auto o : owner) labels.push_back(renumber.emplace(o, static_cast<std::int64_t>(renumber.size())).first->second);
    return labels;
}

TEST(AgglomerativeClusteringTest, AgreesWithMergingTheClosestCentroidsOneByOne) {
    std::mt19937 random(17);
    std::normal_distribution<float> normal(0.0f, 1.0f);
    for (const double threshold : {0.5, 1.0, 1.5, 2.5}) {
        SCOPED_TRACE(threshold);
        std::vector<std::vector<float>> points;
        for (int i = 0; i < 80; ++i) {
            const float centre = static_cast<float>(i % 4) * 2.0f;
            points.push_back({centre + 0.6f * normal(random), 0.6f * normal(random), 0.6f * normal(random)});
        }
        EXPECT_EQ(agglomerate(points, threshold), naiveAgglomerate(points, threshold));
    }
}

}  // namespace
}  // namespace tolva::DiarizationRuntime
