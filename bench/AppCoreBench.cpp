// Pack downloads from a local HTTPS server: the pace of writing to disk and
// the peak memory, which must not grow with the file's size.
#include "AppCore/NetworkPackDownloader.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace tolva;

const fs::path sourceRoot = fs::path(__FILE__).parent_path().parent_path();

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A served pack of one file of `bytes`, a test certificate and the server.
struct LocalServer {
  explicit LocalServer(std::int64_t bytes) {
    root = fs::temp_directory_path() / ("tolva-bench-" + std::to_string(getpid()) + "-" + std::to_string(bytes));
    fs::create_directories(root / "pack");
    std::string block(1 << 20, '\0');
    std::mt19937 engine(7);
    for (auto& byte : block) byte = static_cast<char>(engine());
    {
      std::ofstream out(root / "pack" / "model.bin", std::ios::binary);
      for (std::int64_t written = 0; written < bytes; written += static_cast<std::int64_t>(block.size())) out << block;
    }
    const auto manifest = LanguagePacks::PackManifest::describingFolder(root / "pack");
    TolvaCore::writePrivateFileAtomically(root / "pack" / "manifest.json", manifest.toJson().dump());
    const auto dir = root.string();
    if (std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1"
                     " -addext subjectAltName=IP:127.0.0.1 -keyout " + dir + "/key.pem -out " + dir + "/cert.pem >/dev/null 2>&1").c_str()) != 0)
      throw std::runtime_error("openssl failed");
    const auto script = (sourceRoot / "tests" / "AppCore" / "pack_server.py").string();
    pid = fork();
    if (pid == 0) {
      execl("/usr/bin/python3", "python3", script.c_str(), dir.c_str(), (dir + "/cert.pem").c_str(), (dir + "/key.pem").c_str(),
            (dir + "/port").c_str(), "ok", "0", static_cast<char*>(nullptr));
      _exit(127);
    }
    while (!fs::exists(root / "port")) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    port = *TolvaCore::readWholeFile(root / "port");
  }
  ~LocalServer() {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    fs::remove_all(root);
  }
  fs::path root;
  pid_t pid = -1;
  std::string port;
};

void BM_PackDownloadToDisk(benchmark::State& state) {
  const std::int64_t bytes = state.range(0) << 20;
  LocalServer server(bytes);
  // Keeps the benchmark's downloads out of the user's diagnostics log.
  AppCore::AppDiagnostics quiet(std::nullopt, std::make_shared<Platform::LinuxSystemFacts>(), {});
  AppCore::NetworkPackDownloader downloader(
      {.developmentServer = "https://127.0.0.1:" + server.port,
       .client = Platform::HttpClient({.certificateAuthorities = server.root / "cert.pem"}),
       .diagnostics = &quiet});
  LanguagePacks::LanguagePack pack;
  pack.id = "bench";
  pack.source.value = LanguagePacks::PackSource::Hosted{"https://example.invalid", "pack"};
  const long before = peakResidentKiB();
  for (auto _ : state) {
    const auto folder = server.root / "received";
    fs::remove_all(folder);
    downloader.download(pack, folder, [](AppCore::PackTransfer::Bytes) {}, {});
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  // Grows with the file only when it is held in memory.
  state.counters["peakGrowthKiB"] = static_cast<double>(peakResidentKiB() - before);
}
BENCHMARK(BM_PackDownloadToDisk)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
