// Records per second through the PostgreSQL server cloud: one device sends
// 10,000 sealed records in the sync engine's batches of 200, and another
// device fetches them all. Runs a private cluster on a Unix socket for the
// length of the program.
#include "../tests/CloudConformance/CloudDevices.hpp"
#include "../tests/ServerCloud/PrivateServer.hpp"
#include "ServerCloud/ServerCloudDatabase.hpp"
#include "TolvaSync/SyncConfiguration.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace tolva;
using ServerCloud::ServerCloudDatabase;
using ServerCloud::Testing::PrivateServer;
using TolvaSync::CloudEvent;
using TolvaSync::Testing::Device;

constexpr int recordCount = 10'000;
constexpr std::size_t payloadBytes = 1'000;

PrivateServer* server() {
  static std::unique_ptr<PrivateServer> running = [] {
    std::string failure;
    auto started = PrivateServer::programsPresent() ? PrivateServer::start(failure) : nullptr;
    return started;
  }();
  return running.get();
}

Device started(const ServerCloud::ServerAccount& account, ServerCloud::Testing::TestSecrets& secrets) {
  Device device{std::make_shared<ServerCloudDatabase>(account, secrets.store, TolvaCore::Uuid::random())};
  device.database->start(device.delegate, std::nullopt);
  return device;
}

// Queues the library as the engine would hand it over: batches of 200.
void queueLibrary(Device& device) {
  const auto perBatch = static_cast<int>(TolvaSync::SyncConfiguration::batchRecordLimit);
  for (int first = 0; first < recordCount; first += perBatch) {
    Records::SyncBatch batch;
    for (int i = first; i < first + perBatch && i < recordCount; ++i)
      batch.saves.push_back(TolvaSync::Testing::sealed("record-" + std::to_string(i),
                                                       Records::Bytes(payloadBytes, static_cast<std::uint8_t>(i))));
    device.delegate->batches.push_back(std::move(batch));
  }
}

void SendTenThousandRecords(benchmark::State& state) {
  auto* cluster = server();
  if (!cluster) return state.SkipWithError("the PostgreSQL server cannot run here");
  for (auto _ : state) {
    state.PauseTiming();
    ServerCloud::Testing::TestSecrets secrets;
    auto sender = started(cluster->newAccount(*secrets.store), secrets);
    queueLibrary(sender);
    state.ResumeTiming();
    sender.database->sendChanges();
  }
  state.counters["records/s"] = benchmark::Counter(recordCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(SendTenThousandRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void FetchTenThousandRecords(benchmark::State& state) {
  auto* cluster = server();
  if (!cluster) return state.SkipWithError("the PostgreSQL server cannot run here");
  ServerCloud::Testing::TestSecrets secrets;
  const auto account = cluster->newAccount(*secrets.store);
  auto sender = started(account, secrets);
  queueLibrary(sender);
  sender.database->sendChanges();
  // As the server's autovacuum would by now: the planner learns the tables' sizes.
  cluster->administrator()->run("ANALYZE");
  std::size_t fetched = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto receiver = started(account, secrets);
    state.ResumeTiming();
    receiver.database->fetchChanges();
    state.PauseTiming();
    fetched = 0;
    for (const auto& event : receiver.delegate->all<CloudEvent::Fetched>()) fetched += event.changed.size();
    state.ResumeTiming();
  }
  if (fetched != recordCount) state.SkipWithError("the fetch did not bring every record");
  state.counters["records/s"] = benchmark::Counter(recordCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(FetchTenThousandRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
