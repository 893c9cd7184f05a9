#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Fixtures.hpp"
#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/DiarizationRuntime/Diarizer.hpp"
#include "Platform/DiarizationRuntime/InMemorySampleSource.hpp"
#include "TolvaCore/Base64.hpp"

namespace tolva::DiarizationRuntime {
namespace {

using testing::modelFolder;
using testing::testSignal;

std::shared_ptr<const ModelSet> fixtureModels() {
    static const auto models = ModelSet::load(modelFolder());
    return models;
}

Diarizer diarizer(DiarizerConfiguration configuration = {}) {
    Diarizer result(std::move(configuration));
    result.setModels(fixtureModels());
    return result;
}

// A folder like the fixture's with `replace` swapped in for one file, or that file missing.
class ModelFolder {
public:
    ModelFolder(const std::string& name, const std::filesystem::path* replacement)
        : path_(std::filesystem::temp_directory_path() /
                ("diarizer-models-" + std::to_string(::getpid()) + "-" + name)) {
        std::filesystem::create_directories(path_);
        for (const char* file : ModelSet::fileNames) {
            if (name != file) std::filesystem::copy_file(modelFolder() / file, path_ / file);
        }
        if (replacement != nullptr) std::filesystem::copy_file(*replacement, path_ / name);
    }
    ~ModelFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

DiarizationError::Case failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DiarizationError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no DiarizationError";
    return DiarizationError::Case::invalidConfiguration;
}

TEST(DiarizerTest, ModelFilesAreListedInOrderAndTheFirstMissingOneIsReported) {
    ModelFolder folder("FBank.safetensors", nullptr);
    std::filesystem::remove(folder.path() / "plda-parameters.json");
    EXPECT_EQ(ModelSet::missingFiles(folder.path()),
              (std::vector<std::filesystem::path>{folder.path() / "FBank.safetensors",
                                                  folder.path() / "plda-parameters.json"}));
    try {
        ModelSet::load(folder.path());
        ADD_FAILURE() << "loaded";
    } catch (const DiarizationError& error) {
        EXPECT_EQ(error.kind(), DiarizationError::Case::modelFileMissing);
        EXPECT_EQ(error.detail(), (folder.path() / "FBank.safetensors").string());
    }
    EXPECT_TRUE(ModelSet::missingFiles(modelFolder()).empty());
}

TEST(DiarizerTest, ANegativePsiVarianceMakesTheParametersUnreadable) {
    // The fixture's eight values with the third negated.
    auto parameters = nlohmann::json::parse(std::ifstream(modelFolder() / "plda-parameters.json"));
    auto bytes = *TolvaCore::base64Decode(parameters["tensors"]["psi"]["data_base64"].get<std::string>());
    ASSERT_EQ(bytes.size(), 32u);
    bytes[11] |= 0x80;
    parameters["tensors"]["psi"]["data_base64"] = TolvaCore::base64Encode(bytes);
    const auto replacement = std::filesystem::temp_directory_path() / ("negative-psi-" + std::to_string(::getpid()) + ".json");
    std::ofstream(replacement) << parameters.dump();
    ModelFolder folder("plda-parameters.json", &replacement);
    std::filesystem::remove(replacement);
    try {
        ModelSet::load(folder.path());
        ADD_FAILURE() << "loaded";
    } catch (const DiarizationError& error) {
        EXPECT_EQ(error.kind(), DiarizationError::Case::unreadablePldaParameters);
        EXPECT_EQ(error.detail(), (folder.path() / "plda-parameters.json").string());
    }
}

TEST(DiarizerTest, AWholeSourceBecomesLabelledSegmentsWithProgress) {
    const InMemorySampleSource source(testSignal(25 * 16000, 0));
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    const auto d = diarizer();
    const auto analysis = d.analyze(source, [&](std::int64_t done, std::int64_t total) { reports.emplace_back(done, total); }, 0.25);
    EXPECT_EQ(analysis.chunkCount, 16);
    ASSERT_FALSE(reports.empty());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].second, reports.front().second);
        EXPECT_LE(reports[i].first, reports[i].second);
        if (i > 0) {
            EXPECT_GT(reports[i].first, reports[i - 1].first);
        }
    }
    EXPECT_EQ(reports.back().first, reports.back().second);

    const auto result = d.cluster(analysis);
    EXPECT_EQ(result.timings.audioLoadingSeconds, 0.25);
    ASSERT_FALSE(result.segments.empty());
    for (std::size_t i = 0; i < result.segments.size(); ++i) {
        const auto& segment = result.segments[i];
        EXPECT_GE(segment.start, 0.0f);
        EXPECT_LE(segment.end, 25.0f);
        EXPECT_LT(segment.start, segment.end);
        EXPECT_GE(segment.quality, 0.0f);
        EXPECT_LE(segment.quality, 1.0f);
        EXPECT_EQ(segment.embedding.size(), 16u);
        EXPECT_TRUE(result.speakerEmbeddings.contains(segment.speaker)) << segment.speaker;
        // Exclusive by default: no two segments overlap.
        if (i > 0) {
            EXPECT_GE(segment.start, result.segments[i - 1].end - 1e-6f);
        }
    }
    EXPECT_FALSE(result.chunkEmbeddings.empty());

    auto quiet = DiarizerConfiguration{};
    quiet.includeChunkEmbeddings = false;
    quiet.postProcessing.exclusive = false;
    quiet.clustering.numberOfSpeakers = 1;
    const auto single = diarizer(quiet).cluster(analysis);
    EXPECT_TRUE(single.chunkEmbeddings.empty());
    ASSERT_EQ(single.speakerEmbeddings.size(), 1u);
    for (const auto& segment : single.segments) EXPECT_EQ(segment.speaker, "SPEAKER_00");
}

TEST(DiarizerTest, WindowEmbeddingsAreTheNetworkOnEachWindowWithItsSpeakerMask) {
    const auto samples = testSignal(13 * 16000, 2);
    const InMemorySampleSource source(samples);
    DiarizerConfiguration alone;
    alone.embedding.batchSize = 1;
    const auto analysis = diarizer(alone).analyze(source, {}, 0);
    ASSERT_EQ(analysis.chunkCount, 4);

    const auto& set = *fixtureModels();
    std::int64_t checked = 0;
    for (std::int64_t chunk = 0; chunk < analysis.chunkCount; ++chunk) {
        std::vector<float> window(160000, 0.0f);
        const auto start = samples.begin() + chunk * 16000;
        std::copy(start, std::min(start + 160000, samples.end()), window.begin());
        const auto trunk = set.embedding.trunk(set.filterBank.features(window.data(), 160000), set.filterBank.frameCount(160000));
        for (std::int64_t s = 0; s < analysis.localSpeakers; ++s) {
            const auto& embedding = analysis.embeddings[static_cast<std::size_t>(chunk * analysis.localSpeakers + s)];
            std::vector<float> mask(static_cast<std::size_t>(analysis.framesPerChunk));
            for (std::int64_t f = 0; f < analysis.framesPerChunk; ++f) {
                mask[static_cast<std::size_t>(f)] = analysis.activity[static_cast<std::size_t>((chunk * analysis.framesPerChunk + f) * analysis.localSpeakers + s)];
            }
            const bool speaks = std::find(mask.begin(), mask.end(), 1.0f) != mask.end();
            ASSERT_EQ(embedding.has_value(), speaks);
            if (!speaks) continue;
            // With two voices in every frame, no frame is overlap-free and the whole mask is used.
            for (std::int64_t f = 0; f < analysis.framesPerChunk; ++f) {
                float voices = 0;
                for (std::int64_t other = 0; other < analysis.localSpeakers; ++other) {
                    voices += analysis.activity[static_cast<std::size_t>((chunk * analysis.framesPerChunk + f) * analysis.localSpeakers + other)];
                }
                ASSERT_EQ(voices, 2.0f);
            }
            EXPECT_LT(testing::maxDifference(*embedding, set.embedding.embed(trunk, 0, trunk.width, &mask)), 1e-5);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);

    // Sharing one pass among windows keeps which speakers are embedded.
    const auto shared = diarizer().analyze(source, {}, 0);
    for (std::size_t i = 0; i < shared.embeddings.size(); ++i) {
        EXPECT_EQ(shared.embeddings[i].has_value(), analysis.embeddings[i].has_value());
    }
}

TEST(DiarizerTest, SilenceAndEmptySourcesAreNoSpeech) {
    const std::filesystem::path silent = testing::fixtures() / "SilentSegmentation.safetensors";
    ModelFolder folder("Segmentation.safetensors", &silent);
    Diarizer d{DiarizerConfiguration{}};
    d.setModels(ModelSet::load(folder.path()));
    const InMemorySampleSource source(testSignal(12 * 16000, 1));
    const auto analysis = d.analyze(source, {}, 0);
    EXPECT_EQ(failureOf([&] { d.cluster(analysis); }), DiarizationError::Case::noSpeechDetected);

    const InMemorySampleSource empty({});
    const auto nothing = diarizer().analyze(empty, {}, 0);
    EXPECT_EQ(nothing.chunkCount, 0);
    EXPECT_EQ(failureOf([&] { diarizer().cluster(nothing); }), DiarizationError::Case::noSpeechDetected);
}

TEST(DiarizerTest, CancellationAndSourceFailuresEndTheAnalysis) {
    const InMemorySampleSource source(testSignal(12 * 16000, 0));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(failureOf([&] { diarizer().analyze(source, {}, 0, stop.get_token()); }), DiarizationError::Case::cancelled);

    struct BrokenSource : SampleSource {
        std::int64_t sampleCount() const override { return 32000; }
        void copySamples(float*, std::int64_t, std::int64_t) const override { throw std::out_of_range("disk"); }
    };
    EXPECT_THROW(diarizer().analyze(BrokenSource{}, {}, 0), std::out_of_range);
    Diarizer withoutModels{DiarizerConfiguration{}};
    EXPECT_EQ(failureOf([&] { withoutModels.analyze(source, {}, 0); }), DiarizationError::Case::modelsNotSet);
}

TEST(DiarizerTest, TheSourceIsReadFromOneThreadAtATime) {
    struct GuardedSource : SampleSource {
        InMemorySampleSource samples{testSignal(16 * 16000, 1)};
        mutable std::atomic<int> inside{0};
        mutable std::atomic<bool> overlapped{false};
        std::int64_t sampleCount() const override { return samples.sampleCount(); }
        void copySamples(float* destination, std::int64_t offset, std::int64_t count) const override {
            if (++inside > 1) overlapped = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            samples.copySamples(destination, offset, count);
            --inside;
        }
    } source;
    DiarizerConfiguration small;
    small.segmentation.batchSize = 1;
    small.embedding.batchSize = 1;
    const auto d = diarizer(small);
    d.analyze(source, {}, 0);
    d.embeddings(source, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    EXPECT_FALSE(source.overlapped);
}

TEST(DiarizerTest, SpanEmbeddingsMatchTheReferenceNetwork) {
    const InMemorySampleSource source(testSignal(10 * 16000, 0));
    const auto d = diarizer();
    const auto embeddings = d.embeddings(source, {{0.0, 2.0}, {9.95, 10.0}, {3.0, 3.05}});
    ASSERT_EQ(embeddings.size(), 3u);
    const Safetensors::Tensor expected = testing::reference().tensor("embedding.unweighted");
    const std::vector<float> first(expected.values.begin(), expected.values.begin() + expected.dim(1));
    EXPECT_LT(testing::maxDifference(embeddings[0], first), 2e-4);
    for (const auto& e : embeddings) {
        ASSERT_EQ(e.size(), 16u);
        for (const float v : e) EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_NE(embeddings[1], embeddings[2]);
    EXPECT_TRUE(d.embeddings(source, {}).empty());

    for (const auto& span : std::vector<std::pair<double, double>>{{5.0, 5.0}, {10.0, 11.0}, {NAN, 1.0}, {2.0, 1.0}}) {
        EXPECT_EQ(failureOf([&] { d.embeddings(source, {span}); }), DiarizationError::Case::invalidSpan);
    }
}

}  // namespace
}  // namespace tolva::DiarizationRuntime
