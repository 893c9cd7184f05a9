#pragma once
// One device of a synced library for engine tests: its vault and record
// store, its library key store, its cloud database over a shared in-memory
// cloud (which can be taken offline), its clock and its engine.
#include "Records/EditsFixture.hpp"
#include "Records/StoreFixture.hpp"
#include "TolvaCore/ManualClock.hpp"
#include "TolvaSync/InMemoryCloudDatabase.hpp"
#include "TolvaSync/SyncEngine.hpp"
#include "Vault/InMemoryLibraryKeyStore.hpp"

#include <stdexcept>

namespace tolva::TolvaSync::Testing {

using Records::Testing::throwsError;
using TolvaCore::Date;
using TolvaCore::Uuid;

// A moment with a fraction finer than a microsecond, to catch dates that do
// not come back exactly.
inline constexpr double fineMoment = 787654321.1234564;

struct CloudUnreachable : std::runtime_error {
  CloudUnreachable() : std::runtime_error("the cloud cannot be reached") {}
};

// The in-memory cloud database behind a switch: while offline every request
// that reaches the cloud fails as an unreachable network would.
class SwitchableCloudDatabase final : public CloudDatabase {
 public:
  SwitchableCloudDatabase(std::shared_ptr<InMemoryCloud> cloud, Uuid id) : inner_(std::move(cloud), id) {}

  bool offline = false;
  bool deletionFails = false;
  InMemoryCloudDatabase& inner() { return inner_; }

  void start(std::weak_ptr<CloudDatabaseDelegate> delegate, std::optional<Bytes> state) override {
    inner_.start(std::move(delegate), std::move(state));
  }
  void stop() override { inner_.stop(); }
  void setHasPendingChanges(bool pending) override { inner_.setHasPendingChanges(pending); }
  void sendChanges() override { reach(), inner_.sendChanges(); }
  void fetchChanges() override { reach(), inner_.fetchChanges(); }
  bool zoneExists() override { return reach(), inner_.zoneExists(); }
  std::optional<CloudLibraryListing> readListing() override { return reach(), inner_.readListing(); }
  void deleteLibrary() override {
    reach();
    if (deletionFails) throw CloudUnreachable();
    inner_.deleteLibrary();
  }
  std::optional<Bytes> readKeyCheck() override { return reach(), inner_.readKeyCheck(); }
  void writeKeyCheck(const Bytes& payload) override { reach(), inner_.writeKeyCheck(payload); }

 private:
  void reach() const {
    if (offline) throw CloudUnreachable();
  }
  InMemoryCloudDatabase inner_;
};

// A key store of its own, or one that shares the carried key of another
// device (as one account's keychain does).
struct KeyStoreHolder {
  Vault::InMemoryLibraryKeyStore store;
  KeyStoreHolder() = default;
  explicit KeyStoreHolder(const Vault::InMemoryLibraryKeyStore& sharing) : store(sharing.anotherDevice()) {}
};

struct SyncPeer : Records::Testing::Library {
  std::shared_ptr<InMemoryCloud> cloud;
  std::shared_ptr<TolvaCore::ManualClock> clock = std::make_shared<TolvaCore::ManualClock>(Date{fineMoment});
  std::shared_ptr<KeyStoreHolder> keyHolder;
  std::shared_ptr<Vault::LibraryKeyStore> keys;
  std::shared_ptr<SwitchableCloudDatabase> database;
  std::vector<Records::SessionFiles> removed;
  std::shared_ptr<SyncEngine> engine;

  explicit SyncPeer(std::shared_ptr<InMemoryCloud> shared, std::shared_ptr<KeyStoreHolder> holder = nullptr)
      : cloud(std::move(shared)), keyHolder(holder ? std::move(holder) : std::make_shared<KeyStoreHolder>()) {
    keys = std::shared_ptr<Vault::LibraryKeyStore>(keyHolder, &keyHolder->store);
    database = std::make_shared<SwitchableCloudDatabase>(cloud, Uuid::random());
    restart();
  }
  ~SyncPeer() { engine.reset(); }

  // A new engine over the same store and cloud database, as at a new run.
  void restart() {
    engine.reset();
    const std::shared_ptr<Records::RecordsStore> shared(store.get(), [](Records::RecordsStore*) {});
    engine = SyncEngine::make(shared, keys, database, clock,
                              [this](const std::vector<Records::SessionFiles>& files) {
                                removed.insert(removed.end(), files.begin(), files.end());
                              });
  }

  std::shared_ptr<KeyStoreHolder> sharingKeys() const { return std::make_shared<KeyStoreHolder>(keyHolder->store); }

  Date later(double seconds) {
    clock->advance(std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9)));
    return clock->currentDate();
  }
};

}  // namespace tolva::TolvaSync::Testing
