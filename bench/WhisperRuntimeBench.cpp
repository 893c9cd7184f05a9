// Whisper runtime speed on random half-precision weights at the published
// shapes of base, small and large-v3-turbo, on one thread and on every
// allowed core: encoder seconds per 30-second window (mel included) and
// decoder milliseconds per token, each with the ratio to its yardstick
// measured in the same run on the same threads:
// - "ofSgemmRate": the encoder's rate over this machine's cblas_sgemm rate at
//   the encoder's matrix sizes (goal: at least 0.6);
// - "xWeightRead": a token's time over the time to read the decoder's stored
//   weights once from memory (goal: at most 1.3). Each window of 100 tokens
//   follows its own read (the fastest of three passes over memory) and is
//   compared with it, so both sides of a ratio see the same load from the
//   rest of the machine; the median of the windows' ratios is given, and the
//   largest as "worstXWeightRead";
// - "peakVsWeights": the most memory held while loading the model, above
//   what was held before, over the loaded weights' bytes (goal: at most 1.1).
#include "Platform/WhisperRuntime/VectorKernels.hpp"
#include "Platform/WhisperRuntime/WhisperModelFolder.hpp"
#include "Platform/WhisperRuntime/WorkerPool.hpp"

#include <benchmark/benchmark.h>
#include <cblas.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

struct Shape {
  const char* name;
  std::int64_t melBins, dModel, encoderLayers, decoderLayers, heads, ffn, vocab;
};

constexpr Shape shapes[] = {
    {"base", 80, 512, 6, 6, 8, 2048, 51865},
    {"small", 80, 768, 12, 12, 12, 3072, 51865},
    {"large-v3-turbo", 128, 1280, 32, 4, 20, 5120, 51866},
};

// Writes config.json and a float16 model.safetensors of random values with the public tensor names.
void writeRandomCheckpoint(const std::filesystem::path& folder, const Shape& s) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "config.json") << "{\"num_mel_bins\":" << s.melBins << ",\"d_model\":" << s.dModel
                                        << ",\"encoder_layers\":" << s.encoderLayers << ",\"encoder_attention_heads\":" << s.heads
                                        << ",\"encoder_ffn_dim\":" << s.ffn << ",\"decoder_layers\":" << s.decoderLayers
                                        << ",\"decoder_attention_heads\":" << s.heads << ",\"decoder_ffn_dim\":" << s.ffn
                                        << ",\"vocab_size\":" << s.vocab
                                        << ",\"max_source_positions\":1500,\"max_target_positions\":448}";
  std::vector<std::pair<std::string, std::vector<std::int64_t>>> tensors;
  const std::int64_t d = s.dModel;
  auto linear = [&](const std::string& name, std::int64_t out, std::int64_t in, bool bias) {
    tensors.push_back({name + ".weight", {out, in}});
    if (bias) tensors.push_back({name + ".bias", {out}});
  };
  auto norm = [&](const std::string& name) {
    tensors.push_back({name + ".weight", {d}});
    tensors.push_back({name + ".bias", {d}});
  };
  auto attention = [&](const std::string& prefix) {
    linear(prefix + ".q_proj", d, d, true);
    linear(prefix + ".k_proj", d, d, false);
    linear(prefix + ".v_proj", d, d, true);
    linear(prefix + ".out_proj", d, d, true);
  };
  tensors.push_back({"model.encoder.conv1.weight", {d, s.melBins, 3}});
  tensors.push_back({"model.encoder.conv1.bias", {d}});
  tensors.push_back({"model.encoder.conv2.weight", {d, d, 3}});
  tensors.push_back({"model.encoder.conv2.bias", {d}});
  tensors.push_back({"model.encoder.embed_positions.weight", {1500, d}});
  for (std::int64_t i = 0; i < s.encoderLayers; ++i) {
    const auto p = "model.encoder.layers." + std::to_string(i);
    norm(p + ".self_attn_layer_norm");
    attention(p + ".self_attn");
    norm(p + ".final_layer_norm");
    linear(p + ".fc1", s.ffn, d, true);
    linear(p + ".fc2", d, s.ffn, true);
  }
  norm("model.encoder.layer_norm");
  tensors.push_back({"model.decoder.embed_tokens.weight", {s.vocab, d}});
  tensors.push_back({"model.decoder.embed_positions.weight", {448, d}});
  for (std::int64_t i = 0; i < s.decoderLayers; ++i) {
    const auto p = "model.decoder.layers." + std::to_string(i);
    norm(p + ".self_attn_layer_norm");
    attention(p + ".self_attn");
    norm(p + ".encoder_attn_layer_norm");
    attention(p + ".encoder_attn");
    norm(p + ".final_layer_norm");
    linear(p + ".fc1", s.ffn, d, true);
    linear(p + ".fc2", d, s.ffn, true);
  }
  norm("model.decoder.layer_norm");

  std::string header = "{";
  std::uint64_t offset = 0;
  for (const auto& [name, shape] : tensors) {
    std::uint64_t count = 1;
    std::string dims;
    for (const auto dim : shape) count *= static_cast<std::uint64_t>(dim), dims += (dims.empty() ? "" : ",") + std::to_string(dim);
    header += (offset || header.size() > 1 ? "," : "") + ("\"" + name + "\":{\"dtype\":\"F16\",\"shape\":[" + dims +
                                                           "],\"data_offsets\":[" + std::to_string(offset) + "," +
                                                           std::to_string(offset + 2 * count) + "]}");
    offset += 2 * count;
  }
  header += "}";
  // Written under another name first, so an interrupted run leaves no half file to reuse.
  const auto partial = folder / "model.safetensors.partial";
  std::ofstream file(partial, std::ios::binary);
  const std::uint64_t length = header.size();
  file.write(reinterpret_cast<const char*>(&length), 8);
  file << header;
  std::mt19937 random(1);
  std::normal_distribution<float> normal(0.0f, 0.02f);
  std::vector<std::uint16_t> pool(1 << 20);
  for (auto& value : pool) value = nearestHalf(normal(random));
  for (std::uint64_t written = 0; written < offset; written += 2 * pool.size()) {
    const auto bytes = std::min<std::uint64_t>(2 * pool.size(), offset - written);
    file.write(reinterpret_cast<const char*>(pool.data()), static_cast<std::streamsize>(bytes));
  }
  file.close();
  std::filesystem::rename(partial, folder / "model.safetensors");
}

struct LoadedModel {
  const Shape* shape = nullptr;
  std::unique_ptr<MelSpectrogram> mel;
  std::unique_ptr<AudioEncoder> encoder;
  std::unique_ptr<TextDecoder> decoder;
  double loadPeakMiB = 0;
};

// Bytes the program holds from operator new now and at most since the last
// reset: the weights live there, and resident memory as the kernel reports
// it is not kept up to date on every machine.
std::atomic<std::int64_t> heldBytes = 0, peakHeldBytes = 0;

void* take(std::size_t size, std::size_t alignment) {
  void* p = alignment <= alignof(std::max_align_t) ? std::malloc(size)
                                                    : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (p == nullptr) throw std::bad_alloc();
  const auto now = heldBytes += static_cast<std::int64_t>(malloc_usable_size(p));
  for (auto peak = peakHeldBytes.load(); now > peak && !peakHeldBytes.compare_exchange_weak(peak, now);) {
  }
  return p;
}

void give(void* p) {
  if (p == nullptr) return;
  heldBytes -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}

// The most memory held while it lives, above what was held at its start.
class PeakMemory {
 public:
  PeakMemory() : before_(heldBytes.load()) { peakHeldBytes = before_; }
  double growthMiB() const { return static_cast<double>(peakHeldBytes.load() - before_) / (1 << 20); }

 private:
  std::int64_t before_;
};

// One model at a time, loaded on first use; benchmarks run in shape order.
LoadedModel& model(const Shape& shape) {
  static LoadedModel loaded;
  if (loaded.shape != &shape) {
    loaded = LoadedModel();
    const auto folder = std::filesystem::temp_directory_path() / ("whisper-bench-" + std::string(shape.name));
    if (!std::filesystem::exists(folder / "model.safetensors")) writeRandomCheckpoint(folder, shape);
    PeakMemory peak;
    const WhisperModelFolder files(folder);
    loaded.mel = std::make_unique<MelSpectrogram>(files.loadMelSpectrogram());
    loaded.encoder = std::make_unique<AudioEncoder>(files.loadAudioEncoder());
    loaded.decoder = std::make_unique<TextDecoder>(files.loadTextDecoder());
    loaded.loadPeakMiB = peak.growthMiB();
    loaded.shape = &shape;
  }
  return loaded;
}

double weightMiB(const LoadedModel& loaded) {
  return static_cast<double>(loaded.encoder->weightBytes() + loaded.decoder->weightBytes()) / (1 << 20);
}

std::vector<float> speechLikeWindow() {
  std::vector<float> samples(480000);
  std::mt19937 random(7);
  std::normal_distribution<float> noise(0.0f, 0.05f);
  for (auto& sample : samples) sample = noise(random);
  return samples;
}

// The thread count the runtime follows (the BLAS setting), from the argument.
int useThreads(const benchmark::State& state) {
  const auto threads = static_cast<int>(state.range(0));
  openblas_set_num_threads(threads);
  return threads;
}

// The fastest of a few runs, in seconds.
template <class Work>
double fastestSeconds(int runs, Work work) {
  double best = 1e30;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double encoderFlops(const Shape& s) {
  const double frames = 1500, d = static_cast<double>(s.dModel), ffn = static_cast<double>(s.ffn);
  const double convolutions = 2 * 3000 * (3.0 * static_cast<double>(s.melBins)) * d + 2 * frames * 3 * d * d;
  const double layer = 2 * frames * d * d * 4 + 2 * frames * d * ffn * 2 + 2 * 2 * frames * frames * d;
  return convolutions + layer * static_cast<double>(s.encoderLayers);
}

// cblas_sgemm's rate in flops per second at the encoder's two largest
// products: the attention projections and the MLP.
double sgemmRate(const Shape& shape) {
  const int m = 1500, d = static_cast<int>(shape.dModel), ffn = static_cast<int>(shape.ffn);
  std::vector<float> a(static_cast<std::size_t>(m) * ffn, 0.01f), b(static_cast<std::size_t>(ffn) * d, 0.01f),
      c(static_cast<std::size_t>(m) * ffn, 0.0f);
  const double seconds = fastestSeconds(5, [&] {
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, m, d, d, 1.0f, a.data(), d, b.data(), d, 0.0f, c.data(), d);
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, m, ffn, d, 1.0f, a.data(), d, b.data(), d, 0.0f, c.data(), ffn);
    benchmark::DoNotOptimize(c.data());
  });
  return (2.0 * m * d * d + 2.0 * m * ffn * d) / seconds;
}

// Sixteen bytes, added as two lanes: plain vector code on any processor.
using Lanes = std::uint64_t __attribute__((vector_size(16)));

Lanes lanesAt(const std::uint64_t* words) {
  Lanes lanes;
  std::memcpy(&lanes, words, sizeof lanes);
  return lanes;
}

// One pass over memory on `threads` threads, timed and scaled to `bytes`.
// Sixteen-byte loads into eight independent sums, written out so they stay
// in registers, keep memory, not the loads or adds, the limit: a scalar loop
// here reads about two thirds as fast and would flatter the decoder. The
// pass runs over at least a gibibyte: a smaller buffer read again in fixed
// slices per thread stays in the processors' caches (on a machine with large
// ones a decoder's weights split eight ways read five times as fast as from
// memory), which measures the caches, not memory.
class MemoryRead {
 public:
  MemoryRead(std::int64_t bytes, int threads)
      : bytes_(bytes), threads_(threads),
        buffer_(static_cast<std::size_t>(std::max(bytes, std::int64_t{1} << 30) / 8), 1), sums_(threads) {}

  double seconds() {
    struct Read {
      const std::uint64_t* words;
      std::int64_t count, parts;
      std::uint64_t* sums;
    } read{buffer_.data(), static_cast<std::int64_t>(buffer_.size()), threads_, sums_.data()};
    const auto start = std::chrono::steady_clock::now();
    WorkerPool::shared().run(threads_, threads_, [](void* context, std::int64_t part) {
      const auto& r = *static_cast<Read*>(context);
      const std::int64_t first = r.count * part / r.parts, last = r.count * (part + 1) / r.parts;
      Lanes a0{}, a1{}, a2{}, a3{}, a4{}, a5{}, a6{}, a7{};
      for (const std::uint64_t* w = r.words + first; w + 16 <= r.words + last; w += 16) {
        a0 += lanesAt(w), a1 += lanesAt(w + 2), a2 += lanesAt(w + 4), a3 += lanesAt(w + 6);
        a4 += lanesAt(w + 8), a5 += lanesAt(w + 10), a6 += lanesAt(w + 12), a7 += lanesAt(w + 14);
      }
      const Lanes total = ((a0 + a1) + (a2 + a3)) + ((a4 + a5) + (a6 + a7));
      r.sums[part] = total[0] + total[1];
    }, &read);
    benchmark::DoNotOptimize(sums_.data());
    const double passSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return passSeconds * static_cast<double>(bytes_) / static_cast<double>(buffer_.size() * 8);
  }

 private:
  std::int64_t bytes_;
  int threads_;
  std::vector<std::uint64_t> buffer_;
  std::vector<std::uint64_t> sums_;
};

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

void encoderWindow(benchmark::State& state, const Shape* shape) {
  useThreads(state);
  auto& loaded = model(*shape);
  const auto samples = speechLikeWindow();
  // One window first, untimed: it pages in the buffers later windows reuse,
  // as the library's rate it is compared with is the best of warm runs.
  benchmark::DoNotOptimize(loaded.encoder->encode(loaded.mel->compute(samples)));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(loaded.encoder->encode(loaded.mel->compute(samples)));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(state.iterations());
  state.counters["GFLOPS"] = encoderFlops(*shape) / seconds * 1e-9;
  state.counters["ofSgemmRate"] = encoderFlops(*shape) / seconds / sgemmRate(*shape);
  state.counters["peakVsWeights"] = loaded.loadPeakMiB / weightMiB(loaded);
  state.counters["weightMiB"] = weightMiB(loaded);
}

// Tokens per decoded window, a typical 30-second window's, and the windows timed.
constexpr std::int64_t windowTokens = 100;
constexpr int windowsTimed = 7;

void decoderToken(benchmark::State& state, const Shape* shape) {
  const int threads = useThreads(state);
  auto& loaded = model(*shape);
  const auto& config = loaded.decoder->config();
  EncoderOutput output{1500, config.dModel, std::vector<float>(1500 * config.dModel, 0.01f)};
  const auto window = loaded.decoder->encodeWindow(std::move(output));
  auto cache = loaded.decoder->emptyCache();
  const auto positions = config.kvCacheLength();
  std::vector<float> updateMask(positions, 0.0f), paddingMask(positions, -10000.0f);
  MemoryRead memory(loaded.decoder->weightBytes(), threads);
  std::int64_t position = 0;
  std::vector<double> tokenSeconds, readSeconds, ratios;
  std::chrono::steady_clock::time_point windowStart;
  for (auto _ : state) {
    if (position == 0) {  // a new window, just after the fastest of three reads of memory
      state.PauseTiming();
      readSeconds.push_back(std::min({memory.seconds(), memory.seconds(), memory.seconds()}));
      state.ResumeTiming();
      windowStart = std::chrono::steady_clock::now();
    }
    updateMask.assign(positions, 0.0f);
    updateMask[position] = 1.0f;
    paddingMask[position] = 0.0f;
    const auto step = loaded.decoder->predict(100 + position, position, cache, updateMask, window, paddingMask);
    loaded.decoder->updateCache(cache, step, position);
    if (++position == windowTokens) {  // the window is done
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - windowStart).count();
      tokenSeconds.push_back(seconds / windowTokens);
      ratios.push_back(tokenSeconds.back() / readSeconds.back());
      position = 0;
      paddingMask.assign(positions, -10000.0f);
    }
  }
  state.counters["tokenMs"] = median(tokenSeconds) * 1e3;
  state.counters["weightReadMs"] = median(readSeconds) * 1e3;
  state.counters["xWeightRead"] = median(ratios);
  state.counters["worstXWeightRead"] = *std::max_element(ratios.begin(), ratios.end());
  state.counters["decoderWeightMiB"] = static_cast<double>(loaded.decoder->weightBytes()) / (1 << 20);
}

void registerAll() {
  const auto cores = static_cast<int>(allowedProcessors());
  for (const auto& shape : shapes) {
    const std::string name = shape.name;
    benchmark::RegisterBenchmark(("Encoder30sWindow/" + name).c_str(), encoderWindow, &shape)
        ->ArgName("threads")->Arg(1)->Arg(cores)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
    benchmark::RegisterBenchmark(("DecoderToken/" + name).c_str(), decoderToken, &shape)
        ->ArgName("threads")->Arg(1)->Arg(cores)->Unit(benchmark::kMillisecond)
        ->Iterations(windowTokens * windowsTimed)->UseRealTime();
  }
}

const int registered = (registerAll(), 0);

}  // namespace
}  // namespace tolva::WhisperRuntime

void* operator new(std::size_t size) { return tolva::WhisperRuntime::take(size, 0); }
void* operator new[](std::size_t size) { return tolva::WhisperRuntime::take(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return tolva::WhisperRuntime::take(size, std::size_t(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return tolva::WhisperRuntime::take(size, std::size_t(a)); }
void operator delete(void* p) noexcept { tolva::WhisperRuntime::give(p); }
void operator delete[](void* p) noexcept { tolva::WhisperRuntime::give(p); }
void operator delete(void* p, std::size_t) noexcept { tolva::WhisperRuntime::give(p); }
void operator delete[](void* p, std::size_t) noexcept { tolva::WhisperRuntime::give(p); }
void operator delete(void* p, std::align_val_t) noexcept { tolva::WhisperRuntime::give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { tolva::WhisperRuntime::give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { tolva::WhisperRuntime::give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { tolva::WhisperRuntime::give(p); }
