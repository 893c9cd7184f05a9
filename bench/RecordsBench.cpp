// The record store over a library of 10,000 sessions in 100 folders, on a
// real file: creating a session, listing one folder, the review list and the
// two keeping-period queries.
#include "Records/RecordsStore.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "Vault/InMemoryKeyStore.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace tolva;
using Records::Database;
using Records::RecordsStore;
using TolvaCore::Date;
using TolvaCore::Uuid;

constexpr int folderCount = 100;
constexpr int sessionsPerFolder = 100;

struct Library {
  std::filesystem::path directory;
  std::shared_ptr<Vault::Vault> vault;
  std::unique_ptr<RecordsStore> store;
  std::vector<Uuid> folders;

  Library() {
    directory = std::filesystem::temp_directory_path() / ("tolva-records-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    vault = std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
    vault->createMasterKey();
    store = std::make_unique<RecordsStore>(directory, vault);
    const auto manifest = RecordsStore::encodePayload(TolvaCore::RecordingManifest::singleTrack(
        TolvaCore::RecordingSource::recordedInApp, {{"segment-0.caf", 0, 48'000, 48'000, 48'000}}, {}, {},
        std::nullopt, false, Date{0}));
    for (int f = 0; f < folderCount; ++f) {
      const auto folder = store->createFolder(TolvaCore::FolderKind::patient, "P", "Folder", "he", {}, std::nullopt,
                                              "", Uuid::random(), Date{double(f)});
      folders.push_back(folder.id);
      for (int s = 0; s < sessionsPerFolder; ++s) {
        const auto session = store->createSession(folder.id, Date{1e6 * f + 1e3 * s},
                                                  TolvaCore::RecordingMode::session, std::nullopt, "he", "Session",
                                                  s % 2 == 0, std::nullopt, Uuid::random(), Date{0});
        // Every tenth is waiting for review, every fifth verified with its sound and transcript.
        if (s % 10 == 1) store->setStage(TolvaCore::JobStage::readyForReview, session.id);
        if (s % 5 == 0) {
          const auto key = store->sessionKey(session.id);
          store->write([&](Database& database) {
            for (const auto kind : {Records::ArtifactKind::manifest, Records::ArtifactKind::machineTranscript}) {
              const auto box = vault->seal(manifest, key,
                                           RecordsStore::sealContext(RecordsStore::artifactContext(session.id, kind)));
              database.execute("INSERT INTO artifact (session_id, kind, saved_at, payload) VALUES (?, ?, 0, ?)",
                               {session.id, TolvaCore::rawValue(kind), box});
            }
          });
          store->verify(session.id, Date{1e6 * f});
        }
      }
    }
  }
  ~Library() {
    store.reset();
    std::filesystem::remove_all(directory);
  }
};

Library& library() {
  static Library shared;
  return shared;
}

const auto calendar = TolvaCore::Calendar::gregorian("Europe/Berlin");
const TolvaCore::RetentionDefaults defaults{30, 7, 12};

void createSession(benchmark::State& state) {
  auto& lib = library();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lib.store->createSession(lib.folders[i++ % lib.folders.size()], Date{5e8},
                                                      TolvaCore::RecordingMode::meeting, std::nullopt, "he", "New",
                                                      false, std::nullopt, Uuid::random(), Date{0}));
  }
}
BENCHMARK(createSession)->Unit(benchmark::kMicrosecond)->Iterations(500)->UseRealTime();

// The same without the file's syncs to storage: the store's own cost.
void createSessionInMemory(benchmark::State& state) {
  auto vault = std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
  vault->createMasterKey();
  auto store = RecordsStore::inMemory(vault);
  std::vector<Uuid> folders;
  for (int f = 0; f < folderCount; ++f)
    folders.push_back(store
                          ->createFolder(TolvaCore::FolderKind::patient, "P", "Folder", "he", {}, std::nullopt, "",
                                         Uuid::random(), Date{double(f)})
                          .id);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->createSession(folders[i++ % folders.size()], Date{5e8},
                                                  TolvaCore::RecordingMode::meeting, std::nullopt, "he", "New", false,
                                                  std::nullopt, Uuid::random(), Date{0}));
  }
}
BENCHMARK(createSessionInMemory)->Unit(benchmark::kMicrosecond)->Iterations(10'000)->UseRealTime();

void listOneFolder(benchmark::State& state) {
  auto& lib = library();
  for (auto _ : state) benchmark::DoNotOptimize(lib.store->sessions(lib.folders[17]));
}
BENCHMARK(listOneFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void sessionsToReview(benchmark::State& state) {
  auto& lib = library();
  for (auto _ : state) benchmark::DoNotOptimize(lib.store->sessionsToReview());
}
BENCHMARK(sessionsToReview)->Unit(benchmark::kMillisecond)->UseRealTime();

void audioRetentionDue(benchmark::State& state) {
  auto& lib = library();
  for (auto _ : state) benchmark::DoNotOptimize(lib.store->retentionDue(defaults, Date{2e9}, calendar));
}
BENCHMARK(audioRetentionDue)->Unit(benchmark::kMillisecond)->UseRealTime();

void transcriptRetentionDue(benchmark::State& state) {
  auto& lib = library();
  for (auto _ : state) benchmark::DoNotOptimize(lib.store->transcriptRetentionDue(defaults, Date{2e9}, calendar));
}
BENCHMARK(transcriptRetentionDue)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
