#pragma once
#include "SyncUI/Quick/PairingMakers.hpp"
#include "SyncUI/SampleSync.hpp"
#include "SyncUI/SampleSyncService.hpp"

#include <QCoreApplication>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tolva::SyncUI::Testing {

// The models deliver service answers through the event loop.
void ensureApplication();
// Runs events until `done` holds or about five seconds pass; answers `done()`.
bool waitUntil(const std::function<bool()>& done);
// Lets queued deliveries arrive.
void settle();
// Deletes the objects dropped with deleteLater.
void deleteDropped();

// The sample service whose recoveryKey waits until released, so a test can
// act while a guarded operation is under way.
class HeldKeyService : public SampleSyncService {
 public:
  using SampleSyncService::SampleSyncService;
  std::string recoveryKey() override;
  void release();

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool isReleased_ = false;
};

// Pairing makers that make plain objects and keep the service each was given.
struct PairingLog {
  std::vector<std::shared_ptr<SyncProviding>> services;
  PairingMakers makers() {
    auto make = [this](std::shared_ptr<SyncProviding> service, QObject* parent) {
      services.push_back(std::move(service));
      return new QObject(parent);
    };
    return {make, make};
  }
};

inline const TolvaCore::Date sampleNow = TolvaCore::Date::fromUnixSeconds(1'796'300'000);

}  // namespace tolva::SyncUI::Testing
