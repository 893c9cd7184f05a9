// Speaker diarization speed on random weights at the published shapes
// (segmentation: 80 sinc filters, 60-channel convolutions, 4 x 128 BiLSTM;
// embedding: ResNet34 with 32 base channels and 256 dimensions; PLDA 128):
// one segmentation batch, one window's embeddings, and a whole recording
// diarized end to end with its real-time factor and peak memory.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "Platform/DiarizationRuntime/Diarizer.hpp"
#include "Platform/DiarizationRuntime/SpeakerClustering.hpp"
#include "TolvaCore/Base64.hpp"

namespace tolva::DiarizationRuntime {
namespace {

struct NamedTensor {
    std::string name;
    std::vector<std::int64_t> shape;
    std::vector<float> values;
};

void writeSafetensors(const std::filesystem::path& path, const std::vector<NamedTensor>& tensors,
                      const std::string& metadata = "") {
    std::string header = "{";
    std::size_t offset = 0;
    for (const auto& t : tensors) {
        std::string shape;
        for (const auto d : t.shape) shape += (shape.empty() ? "" : ",") + std::to_string(d);
        const std::size_t bytes = t.values.size() * 4;
        header += "\"" + t.name + "\":{\"dtype\":\"F32\",\"shape\":[" + shape + "],\"data_offsets\":[" +
                  std::to_string(offset) + "," + std::to_string(offset + bytes) + "]},";
        offset += bytes;
    }
    header += metadata.empty() ? "" : "\"__metadata__\":" + metadata + ",";
    header.back() = '}';
    while (header.size() % 8 != 0) header += ' ';
    std::ofstream out(path, std::ios::binary);
    const std::uint64_t length = header.size();
    out.write(reinterpret_cast<const char*>(&length), 8);
    out << header;
    for (const auto& t : tensors) out.write(reinterpret_cast<const char*>(t.values.data()), static_cast<std::streamsize>(t.values.size() * 4));
}

class RandomWeights {
public:
    NamedTensor uniform(const std::string& name, std::vector<std::int64_t> shape, float scale) {
        std::int64_t count = 1;
        for (const auto d : shape) count *= d;
        std::uniform_real_distribution<float> pick(-scale, scale);
        std::vector<float> values(static_cast<std::size_t>(count));
        for (float& v : values) v = pick(random_);
        return {name, std::move(shape), std::move(values)};
    }
    NamedTensor constant(const std::string& name, std::vector<std::int64_t> shape, float value) {
        std::int64_t count = 1;
        for (const auto d : shape) count *= d;
        return {name, std::move(shape), std::vector<float>(static_cast<std::size_t>(count), value)};
    }

private:
    std::mt19937 random_{1};
};

void writeSegmentation(const std::filesystem::path& path, RandomWeights& w) {
    std::vector<NamedTensor> t;
    const std::string sinc = "sincnet.conv1d.0.filterbank.";
    NamedTensor low{sinc + "low_hz_", {40, 1}, {}}, band{sinc + "band_hz_", {40, 1}, {}};
    for (int i = 0; i < 40; ++i) {
        low.values.push_back(30.0f + 180.0f * static_cast<float>(i));
        band.values.push_back(150.0f);
    }
    NamedTensor n{sinc + "n_", {1, 125}, {}}, window{sinc + "window_", {125}, {}};
    for (int i = 0; i < 125; ++i) {
        n.values.push_back(static_cast<float>(2 * std::numbers::pi * (i - 125) / 16000.0));
        window.values.push_back(static_cast<float>(0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / 251.0)));
    }
    t.insert(t.end(), {low, band, n, window});
    t.push_back(w.constant("sincnet.wav_norm1d.weight", {1}, 1));
    t.push_back(w.constant("sincnet.wav_norm1d.bias", {1}, 0));
    const std::int64_t channels[] = {80, 60, 60};
    for (int i = 0; i < 3; ++i) {
        t.push_back(w.constant("sincnet.norm1d." + std::to_string(i) + ".weight", {channels[i]}, 1));
        t.push_back(w.constant("sincnet.norm1d." + std::to_string(i) + ".bias", {channels[i]}, 0));
    }
    t.push_back(w.uniform("sincnet.conv1d.1.weight", {60, 80, 5}, 0.05f));
    t.push_back(w.uniform("sincnet.conv1d.1.bias", {60}, 0.05f));
    t.push_back(w.uniform("sincnet.conv1d.2.weight", {60, 60, 5}, 0.05f));
    t.push_back(w.uniform("sincnet.conv1d.2.bias", {60}, 0.05f));
    for (int layer = 0; layer < 4; ++layer) {
        for (const std::string suffix : {"", "_reverse"}) {
            const std::string l = std::to_string(layer) + suffix;
            t.push_back(w.uniform("lstm.weight_ih_l" + l, {512, layer == 0 ? 60 : 256}, 0.088f));
            t.push_back(w.uniform("lstm.weight_hh_l" + l, {512, 128}, 0.088f));
            t.push_back(w.uniform("lstm.bias_ih_l" + l, {512}, 0.088f));
            t.push_back(w.uniform("lstm.bias_hh_l" + l, {512}, 0.088f));
        }
    }
    t.push_back(w.uniform("linear.0.weight", {128, 256}, 0.06f));
    t.push_back(w.uniform("linear.0.bias", {128}, 0.06f));
    t.push_back(w.uniform("linear.1.weight", {128, 128}, 0.09f));
    t.push_back(w.uniform("linear.1.bias", {128}, 0.09f));
    t.push_back(w.uniform("classifier.weight", {7, 128}, 0.09f));
    t.push_back(w.uniform("classifier.bias", {7}, 0.09f));
    writeSafetensors(path, t);
}

void writeEmbedding(const std::filesystem::path& path, RandomWeights& w) {
    std::vector<NamedTensor> t;
    auto convolution = [&](const std::string& conv, const std::string& norm, std::int64_t out, std::int64_t in,
                           std::int64_t kernel) {
        t.push_back(w.uniform(conv + ".weight", {out, in, kernel, kernel},
                              std::sqrt(3.0f / static_cast<float>(in * kernel * kernel))));
        t.push_back(w.constant(norm + ".weight", {out}, 1));
        t.push_back(w.constant(norm + ".bias", {out}, 0));
        t.push_back(w.constant(norm + ".running_mean", {out}, 0));
        t.push_back(w.constant(norm + ".running_var", {out}, 1));
    };
    convolution("resnet.conv1", "resnet.bn1", 32, 1, 3);
    const int blocks[] = {3, 4, 6, 3};
    std::int64_t in = 32;
    for (int stage = 0; stage < 4; ++stage) {
        const std::int64_t out = 32 << stage;
        for (int b = 0; b < blocks[stage]; ++b) {
            const std::string p = "resnet.layer" + std::to_string(stage + 1) + "." + std::to_string(b) + ".";
            convolution(p + "conv1", p + "bn1", out, in, 3);
            convolution(p + "conv2", p + "bn2", out, out, 3);
            if (in != out) convolution(p + "shortcut.0", p + "shortcut.1", out, in, 1);
            in = out;
        }
    }
    t.push_back(w.uniform("resnet.seg_1.weight", {256, 5120}, 0.02f));
    t.push_back(w.uniform("resnet.seg_1.bias", {256}, 0.02f));
    writeSafetensors(path, t);
}

void writePlda(const std::filesystem::path& folder, RandomWeights& w) {
    std::vector<NamedTensor> t{w.uniform("mean1", {256}, 0.01f), w.uniform("lda", {256, 128}, 0.1f),
                               w.uniform("mean2", {128}, 0.01f), w.uniform("mu", {128}, 0.01f),
                               w.uniform("tr", {128, 128}, 0.15f)};
    writeSafetensors(folder / "PldaRho.safetensors", t);
    std::vector<std::uint8_t> bytes(128 * 4);
    for (int i = 0; i < 128; ++i) {
        const float psi = 30.0f / static_cast<float>(1 + i);
        std::memcpy(bytes.data() + 4 * i, &psi, 4);
    }
    std::ofstream(folder / "plda-parameters.json")
        << R"({"tensors":{"psi":{"data_base64":")" << TolvaCore::base64Encode(bytes) << R"("}}})";
}

std::shared_ptr<const ModelSet> publishedShapes() {
    static const auto models = [] {
        const auto folder = std::filesystem::temp_directory_path() / "diarization-bench" / "speaker-diarization";
        std::filesystem::create_directories(folder);
        RandomWeights weights;
        writeSegmentation(folder / "Segmentation.safetensors", weights);
        writeEmbedding(folder / "Embedding.safetensors", weights);
        writePlda(folder, weights);
        writeSafetensors(folder / "FBank.safetensors", {},
                         R"({"num_mel_bins":"80","frame_length_ms":"25","frame_shift_ms":"10","sample_frequency":"16000"})");
        auto loaded = ModelSet::load(folder);
        std::filesystem::remove_all(folder.parent_path());
        return loaded;
    }();
    return models;
}

// Speech-like sound made on the fly, so that an hour needs no hour of memory.
class SyntheticRecording : public SampleSource {
public:
    explicit SyntheticRecording(std::int64_t samples) : samples_(samples) {}
    std::int64_t sampleCount() const override { return samples_; }
    void copySamples(float* destination, std::int64_t offset, std::int64_t count) const override {
        for (std::int64_t i = 0; i < count && offset + i < samples_; ++i) {
            const double t = static_cast<double>(offset + i) / 16000.0;
            // A different voice every seven seconds.
            const double f0 = 120.0 + 40.0 * static_cast<double>((offset + i) / 112000 % 3);
            destination[i] = static_cast<float>((0.5 + 0.5 * std::sin(2 * std::numbers::pi * 1.7 * t)) *
                                                (0.3 * std::sin(2 * std::numbers::pi * f0 * t) +
                                                 0.1 * std::sin(2 * std::numbers::pi * 3.1 * f0 * t)));
        }
    }

private:
    std::int64_t samples_;
};

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void segmentationBatch(benchmark::State& state) {
    const auto models = publishedShapes();
    std::vector<float> windows(7 * 16000 + 160000);
    SyntheticRecording(7 * 16000 + 160000).copySamples(windows.data(), 0, 7 * 16000 + 160000);
    for (auto _ : state) benchmark::DoNotOptimize(models->segmentation.logProbabilities(windows.data(), 8, 160000, 16000));
    state.counters["windows/s"] = benchmark::Counter(8.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(segmentationBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void windowEmbeddings(benchmark::State& state) {
    const auto models = publishedShapes();
    std::vector<float> window(160000);
    SyntheticRecording(160000).copySamples(window.data(), 0, 160000);
    const std::vector<float> mask(589, 1.0f);
    for (auto _ : state) {
        const auto features = models->filterBank.features(window.data(), 160000);
        const auto trunk = models->embedding.trunk(features, models->filterBank.frameCount(160000));
        for (int speaker = 0; speaker < 3; ++speaker) benchmark::DoNotOptimize(models->embedding.embed(trunk, 0, trunk.width, &mask));
    }
}
BENCHMARK(windowEmbeddings)->Unit(benchmark::kMillisecond)->UseRealTime();

// Clustering alone for the windows of a recording (one a second, two voices
// each, six speakers in all), since random segmentation weights rarely leave
// voices alone long enough to train it. The argument is in minutes.
void clusterWindows(benchmark::State& state) {
    const auto models = publishedShapes();
    std::mt19937 random(9);
    std::normal_distribution<float> normal(0.0f, 1.0f);
    std::vector<std::vector<float>> voices(6, std::vector<float>(256));
    for (auto& voice : voices) {
        for (float& v : voice) v = normal(random);
    }
    SpeakerClustering::Input input;
    input.chunks = state.range(0) * 60;
    input.localSpeakers = 3;
    for (std::int64_t c = 0; c < input.chunks; ++c) {
        for (std::int64_t s = 0; s < 3; ++s) {
            if (s == 2) {
                input.embeddings.emplace_back();
                input.trainable.push_back(false);
                continue;
            }
            std::vector<float> e = voices[static_cast<std::size_t>((c / 30 + s) % 6)];
            for (float& v : e) v += 0.3f * normal(random);
            input.embeddings.emplace_back(std::move(e));
            input.trainable.push_back(true);
        }
    }
    std::size_t speakers = 0;
    for (auto _ : state) {
        const auto result = SpeakerClustering::cluster(input, models->pldaRho, models->psi, {});
        speakers = result.centroids.size();
    }
    state.counters["speakers"] = static_cast<double>(speakers);
}
BENCHMARK(clusterWindows)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The argument is the recording's length in minutes.
void diarizeRecording(benchmark::State& state) {
    const auto models = publishedShapes();
    const double seconds = static_cast<double>(state.range(0)) * 60.0;
    const SyntheticRecording recording(static_cast<std::int64_t>(seconds * 16000));
    Diarizer diarizer{DiarizerConfiguration{}};
    diarizer.setModels(models);
    DiarizationTimings timings;
    for (auto _ : state) {
        const auto result = diarizer.cluster(diarizer.analyze(recording, {}, 0));
        timings = result.timings;
        benchmark::DoNotOptimize(result);
    }
    const double elapsed = timings.segmentationSeconds + timings.embeddingSeconds + timings.clusteringSeconds;
    state.counters["xRealTime"] = seconds / elapsed;
    state.counters["segmentation_s"] = timings.segmentationSeconds;
    state.counters["embedding_s"] = timings.embeddingSeconds;
    state.counters["clustering_s"] = timings.clusteringSeconds;
    state.counters["peakRSS_MB"] = peakResidentMegabytes();
}
BENCHMARK(diarizeRecording)->Arg(5)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace tolva::DiarizationRuntime
