#pragma once
// The sync engine's record cloud over an InMemoryCloud. Its id is the author
// of every change it makes, and it never reads its own changes back, so
// several databases with different ids over one cloud behave as several
// devices of one account. It never polls: it fetches and sends when asked.
//
// Safe from any thread. The running state sits behind a lock that is never
// held while the delegate or the cloud is called, so two operations may
// interleave at their delegate calls; the last bookkeeping write wins.
#include "TolvaSync/CloudBookkeeping.hpp"
#include "TolvaSync/CloudDatabase.hpp"
#include "TolvaSync/InMemoryCloud.hpp"

#include <memory>
#include <mutex>

namespace tolva::TolvaSync {

class InMemoryCloudDatabase final : public CloudDatabase {
 public:
  InMemoryCloudDatabase(std::shared_ptr<InMemoryCloud> cloud, TolvaCore::Uuid id);

  void start(std::weak_ptr<CloudDatabaseDelegate> delegate, std::optional<Bytes> state) override;
  void stop() override;
  void setHasPendingChanges(bool pending) override;
  void sendChanges() override;
  void fetchChanges() override;
  bool zoneExists() override;
  std::optional<CloudLibraryListing> readListing() override;
  void deleteLibrary() override;
  std::optional<Bytes> readKeyCheck() override;
  void writeKeyCheck(const Bytes& payload) override;

  // For whoever drives a simulation.
  void exchange();
  void announceAccountChange(const CloudAccountChange& change);
  void announceAvailability(bool available);
  void publishBookkeeping();
  bool waiting() const;
  std::int64_t fetches() const;
  const TolvaCore::Uuid& id() const { return id_; }

 private:
  struct Running {
    std::weak_ptr<CloudDatabaseDelegate> delegate;
    CloudBookkeeping bookkeeping;
    bool waiting = false;
    std::int64_t fetches = 0;
  };

  std::shared_ptr<CloudDatabaseDelegate> delegate() const;

  const std::shared_ptr<InMemoryCloud> cloud_;
  const TolvaCore::Uuid id_;
  mutable std::mutex lock_;
  Running running_;
};

}  // namespace tolva::TolvaSync
