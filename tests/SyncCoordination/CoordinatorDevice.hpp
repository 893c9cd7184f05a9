#pragma once
// One device of a synced library for coordination tests: a library folder
// with its vault, record store and sound store, a coordinator over an
// in-memory cloud that other devices of the test share, a library key store
// that shares the carried key with them, a manual clock and a sound transfer
// that records what it was asked.
#include "AppServices/AudioStore.hpp"
#include "Records/StoreFixture.hpp"
#include "Support/TempFolder.hpp"
#include "SyncCoordination/SyncCoordinator.hpp"
#include "TolvaCore/ManualClock.hpp"
#include "Vault/InMemoryKeyStore.hpp"
#include "Vault/InMemoryLibraryKeyStore.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tolva::SyncCoordination::Testing {

using TolvaCore::Uuid;

// Waits up to five seconds for `condition`.
inline bool eventually(const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

struct FixedEligibility final : DeviceCapacity::DeviceEligibilityChecking {
  std::atomic<DeviceCapacity::DeviceTier> tier = DeviceCapacity::DeviceTier::transcribes;
  DeviceCapacity::DeviceAssessment assess() const override {
    DeviceCapacity::DeviceAssessment assessment;
    assessment.tier = tier;
    return assessment;
  }
};

// Counts rounds and fetches; a test may hold a round open, act during it,
// or make fetches fail.
class RecordingSound final : public SyncSound {
 public:
  std::function<void()> duringRound;  // runs inside every round
  std::exception_ptr fetchFailure;

  void wake(bool) override {
    std::unique_lock lock(mutex_);
    ++wakes_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !holding_; });
    lock.unlock();
    if (duringRound) duringRound();
  }
  void fetchSound(const Uuid& recording, std::optional<std::int64_t>) override {
    std::unique_lock lock(mutex_);
    fetched_.push_back(recording);
    changed_.notify_all();
    changed_.wait(lock, [&] { return !holding_; });
    if (fetchFailure) std::rethrow_exception(fetchFailure);
  }
  void watchNetwork(const TolvaCore::StopToken& stop) override {
    std::mutex idle;
    std::unique_lock lock(idle);
    std::condition_variable_any().wait(lock, stop, [] { return false; });
  }
  void pause() override {}
  void resume() override {}
  SoundTransfer::SoundProgress progress() const override {
    std::lock_guard lock(mutex_);
    return progress_;
  }
  SoundTransfer::ProgressStream observeProgress() override {
    auto queue = std::make_shared<TolvaCore::EventQueue<SoundTransfer::SoundProgress>>();
    std::lock_guard lock(mutex_);
    queue->yield(progress_);
    observers_.push_back(queue);
    return SoundTransfer::ProgressStream(queue, [] {});
  }

  void publish(SoundTransfer::SoundProgress progress) {
    std::lock_guard lock(mutex_);
    progress_ = progress;
    for (const auto& queue : observers_) queue->yield(progress);
  }
  void hold(bool holding) {
    std::lock_guard lock(mutex_);
    holding_ = holding;
    changed_.notify_all();
  }
  int wakes() const {
    std::lock_guard lock(mutex_);
    return wakes_;
  }
  std::vector<Uuid> fetched() const {
    std::lock_guard lock(mutex_);
    return fetched_;
  }
  // Waits until at least `count` rounds or fetches have begun.
  void waitForCalls(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(5),
                      [&] { return wakes_ + static_cast<int>(fetched_.size()) >= count; });
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  int wakes_ = 0;
  std::vector<Uuid> fetched_;
  SoundTransfer::SoundProgress progress_;
  std::vector<std::shared_ptr<TolvaCore::EventQueue<SoundTransfer::SoundProgress>>> observers_;
};

struct CoordinatorDevice {
  TempFolder folder;
  std::shared_ptr<TolvaCore::ManualClock> clock =
      std::make_shared<TolvaCore::ManualClock>(TolvaCore::Date{800'000'000});
  std::shared_ptr<Vault::InMemoryKeyStore> masterKeys = std::make_shared<Vault::InMemoryKeyStore>();
  std::shared_ptr<Vault::Vault> vault = std::make_shared<Vault::Vault>(masterKeys);
  std::shared_ptr<Records::RecordsStore> store;
  AppServices::AppPaths paths{folder.path() / "root"};
  std::shared_ptr<AppServices::AudioStore> audio;
  // Shares the carried key of the account's other devices.
  struct Keychain {
    Vault::InMemoryLibraryKeyStore store;
    explicit Keychain(const Vault::InMemoryLibraryKeyStore& account) : store(account.anotherDevice()) {}
  };
  std::shared_ptr<Vault::LibraryKeyStore> keys;
  std::shared_ptr<FixedEligibility> eligibility = std::make_shared<FixedEligibility>();
  std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
  std::shared_ptr<Platform::InMemoryPreferences> defaults = std::make_shared<Platform::InMemoryPreferences>();
  std::shared_ptr<SyncCoordinator> coordinator;

  // `cloud` none: a launch that chooses no cloud.
  CoordinatorDevice(std::shared_ptr<TolvaSync::InMemoryCloud> cloud, const Vault::InMemoryLibraryKeyStore& account,
                    std::string name = "Desk") {
    const auto keychain = std::make_shared<Keychain>(account);
    keys = std::shared_ptr<Vault::LibraryKeyStore>(keychain, &keychain->store);
    vault->createMasterKey();
    store = Records::RecordsStore::inMemory(vault);
    paths.createFolders();
    audio = std::make_shared<AppServices::AudioStore>(store, vault, paths);
    SyncCoordinator::Setup setup;
    setup.eligibility = eligibility;
    setup.deviceName = [name] { return name; };
    if (cloud) setup.launch.cloud = SyncLaunch::InMemory{cloud};
    setup.defaults = defaults;
    setup.platform.keychain = [keys = keys] { return keys; };
    setup.makeSound = [sound = sound](auto&&...) { return sound; };
    setup.clock = clock;
    setup.wallClock = clock;
    coordinator = SyncCoordinator::make(std::move(setup));
  }
  ~CoordinatorDevice() { coordinator->close(); }

  OpenedLibrary library() const { return {paths, vault, store, audio}; }
  void openAndUnlock() {
    coordinator->open(library());
    coordinator->libraryUnlocked();
  }
  // Sync on through the screens' service: a new library, or joining the one
  // in the cloud with the key this account carries.
  void turnOn() { coordinator->service()->joinWithKeyOnDevice(); }
};

}  // namespace tolva::SyncCoordination::Testing
