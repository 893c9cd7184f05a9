// Digest throughput of pack files: every downloaded file, and every file found
// already present when a download resumes, is hashed before it is trusted.
#include "LanguagePacks/PackManifest.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

static void packFileDigest(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  const fs::path file = fs::temp_directory_path() / ("tolva-bench-digest-" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary) << std::string(bytes, '\x5a');
  for (auto _ : state) benchmark::DoNotOptimize(tolva::LanguagePacks::PackManifest::sha256(file));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  fs::remove(file);
}
BENCHMARK(packFileDigest)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);
