// Sealing and unsealing a 256 MiB file through the vault, to compare with the
// raw AES-256-GCM rate of `openssl speed -evp aes-256-gcm` (16 KiB blocks).
// Peak resident memory is reported so that streaming stays visible: it must
// stay far below the file size.
#include "Vault/FrameCipher.hpp"
#include "Vault/InMemoryKeyStore.hpp"
#include "Vault/Vault.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <vector>

using namespace tolva::Vault;

namespace {

constexpr std::size_t fileSize = std::size_t(256) << 20;

// Memory-backed when the machine has it, so that the figures show the
// vault's own cost rather than the disk's write speed (sealing forces the
// file to storage).
std::filesystem::path benchFolderRoot() {
  if (std::filesystem::is_directory("/dev/shm")) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

struct Files {
  std::filesystem::path folder;
  Files() {
    std::string pattern = (benchFolderRoot() / "tolva-vault-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::vector<char> block(1 << 20);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + 7);
    std::ofstream out(folder / "plain", std::ios::binary);
    for (std::size_t written = 0; written < fileSize; written += block.size()) out.write(block.data(), block.size());
  }
  ~Files() { std::filesystem::remove_all(folder); }
};

Files& files() {
  static Files shared;
  return shared;
}

Vault& unlockedVault() {
  static Vault vault(std::make_shared<InMemoryKeyStore>());
  if (!vault.isUnlocked()) vault.createMasterKey();
  return vault;
}

const SessionKey key{SymmetricKey::random()};
const Bytes context = {'b', 'e', 'n', 'c', 'h'};

void reportMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_SealFile(benchmark::State& state) {
  auto& folder = files().folder;
  for (auto _ : state) {
    // Sound is sealed into a new file; freeing the previous round's copy is
    // not part of the work.
    state.PauseTiming();
    std::filesystem::remove(folder / "sealed");
    state.ResumeTiming();
    unlockedVault().sealFile(folder / "plain", folder / "sealed", key, context, FileProtection::complete);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileSize));
  reportMemory(state);
}

void BM_UnsealFile(benchmark::State& state) {
  auto& folder = files().folder;
  if (!std::filesystem::exists(folder / "sealed"))
    unlockedVault().sealFile(folder / "plain", folder / "sealed", key, context, FileProtection::complete);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(folder / "back");
    state.ResumeTiming();
    unlockedVault().unsealFile(folder / "sealed", folder / "back", key, context);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileSize));
  reportMemory(state);
}

// The frames alone, in memory: what the file work adds is the difference.
void BM_SealFrames(benchmark::State& state) {
  const FrameCipher cipher(FrameCipher::header(Vault::fileFrameSize), key.symmetricKey, context);
  const Bytes plaintext(Vault::fileFrameSize, 0x5A);
  std::uint32_t index = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cipher.seal(plaintext, index++, false));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plaintext.size()));
}

BENCHMARK(BM_SealFrames);
BENCHMARK(BM_SealFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnsealFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
