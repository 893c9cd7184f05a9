#include "SyncCoordination/SyncCoordinator.hpp"

namespace tolva::SyncCoordination {

using TolvaSync::SyncState;

void SyncCoordinator::startWatchers(const SyncParts& parts, const std::shared_ptr<SyncAdapter>& adapter) {
  const std::weak_ptr<SyncCoordinator> weak = weak_from_this();
  std::vector<std::jthread> started;
  started.emplace_back([weak, stream = std::make_shared<SoundTransfer::ProgressStream>(parts.sound->observeProgress())](
                           std::stop_token stop) {
    while (auto progress = stream->next(stop)) {
      auto self = weak.lock();
      if (!self) continue;
      {
        std::lock_guard guard(self->lock_);
        self->latestProgress_ = std::move(*progress);
      }
      self->updateMarks();
    }
  });
  started.emplace_back([weak, stream = std::make_shared<TolvaSync::SyncStream<TolvaSync::Arrival>>(
                                  parts.engine->arrivals())](std::stop_token stop) {
    while (stream->next(stop)) {
      auto self = weak.lock();
      if (!self) continue;
      if (const auto changed = self->callbacks().libraryChanged) changed();
      std::shared_ptr<Records::RecordsStore> store;
      {
        std::lock_guard guard(self->lock_);
        if (!self->parts_ || self->isSyncing_) continue;
        store = self->parts_->store;
      }
      std::int64_t pending = 0;
      try {
        pending = store->pendingChangeCount();
      } catch (const std::exception&) {
        continue;  // no delayed run; the next change schedules one
      }
      if (pending < 1) continue;
      std::lock_guard guard(self->lock_);
      if (self->parts_ && !self->pendingChange_) self->startDelayedRun();
    }
  });
  started.emplace_back([sound = parts.sound](std::stop_token stop) { sound->watchNetwork(stop); });
  if (const auto interval = parts.backend.pollInterval) {
    started.emplace_back([weak, clock = setup_.clock, interval = *interval](std::stop_token stop) {
      while (!stop.stop_requested()) {
        try {
          clock->sleepFor(interval, stop);
        } catch (const TolvaCore::CancellationError&) {
          return;
        }
        if (auto self = weak.lock()) self->syncNow();
      }
    });
  }
  // The screens' model follows the status the same way.
  started.emplace_back([weak, from = adapter.get(), stream = adapter->statusUpdates()](std::stop_token stop) {
    while (auto status = stream->next(stop)) {
      if (auto self = weak.lock()) self->statusArrived(from, std::move(*status));
    }
  });
  std::lock_guard guard(lock_);
  for (auto& thread : started) watchers_.push_back(std::move(thread));
}

void SyncCoordinator::scheduleSync() {
  std::lock_guard guard(lock_);
  if (!parts_ || pendingChange_) return;
  startDelayedRun();
}

void SyncCoordinator::startDelayedRun() {
  pendingChange_ = true;
  pendingStop_ = std::stop_source();
  std::thread([weak = weak_from_this(), clock = setup_.clock, stop = pendingStop_.get_token()] {
    try {
      clock->sleepFor(debounce, stop);
    } catch (const TolvaCore::CancellationError&) {
      return;  // cancelled: the coordinator is not touched
    }
    auto self = weak.lock();
    if (!self) return;
    {
      std::lock_guard guard(self->lock_);
      if (stop.stop_requested()) return;
      self->pendingChange_ = false;
    }
    self->syncNow();
  }).detach();
}

void SyncCoordinator::syncNow() {
  std::optional<SyncParts> parts;
  std::shared_ptr<SyncAdapter> adapter;
  {
    std::lock_guard guard(lock_);
    if (!parts_ || !adapter_) return;
    if (isSyncing_) {
      syncsAgain_ = true;
      return;
    }
    isSyncing_ = true;
    syncsAgain_ = false;
    parts = parts_;
    adapter = adapter_;
  }
  // The parts read above serve the whole run, also when sync closes meanwhile.
  while (parts->engine->state() != SyncState::off) {
    if (isUnlocked()) refreshThisDevice();
    try {
      parts->engine->sync();
    } catch (const std::exception&) {
      // Dropped: the pending changes stay for the next run.
    }
    parts->sound->wake(false);
    try {
      parts->engine->send();
    } catch (const std::exception&) {
      // Dropped, as above.
    }
    if (isUnlocked()) {
      try {
        parts->arbiter->takeArrivals();
      } catch (const std::exception&) {
        // Those not taken are taken at the next run.
      }
    }
    std::lock_guard guard(lock_);
    if (!syncsAgain_) break;
    syncsAgain_ = false;
  }
  adapter->publishStatus();
  checkResumePoints();
  std::lock_guard guard(lock_);
  isSyncing_ = false;
}

namespace {
std::string kindText(DeviceCapacity::DeviceKind kind) {
  switch (kind) {
    case DeviceCapacity::DeviceKind::iPhone: return "iPhone";
    case DeviceCapacity::DeviceKind::iPad: return "iPad";
    case DeviceCapacity::DeviceKind::mac: return "Mac";
  }
  return "Mac";
}

Records::SyncDeviceTier tierOf(DeviceCapacity::DeviceTier tier) {
  switch (tier) {
    case DeviceCapacity::DeviceTier::transcribes: return Records::SyncDeviceTier::transcribes;
    case DeviceCapacity::DeviceTier::transcribesSlowly: return Records::SyncDeviceTier::transcribesSlowly;
    case DeviceCapacity::DeviceTier::readsAndRecordsOnly: return Records::SyncDeviceTier::readsAndRecordsOnly;
  }
  return Records::SyncDeviceTier::readsAndRecordsOnly;
}
}  // namespace

void SyncCoordinator::refreshThisDevice() {
  std::optional<SyncParts> parts;
  {
    std::lock_guard guard(lock_);
    if (!parts_ || !isUnlocked_) return;
    parts = parts_;
  }
  const auto assessed = setup_.eligibility->assess();
  bool assessmentChanged = false;
  {
    std::lock_guard guard(lock_);
    assessmentChanged = assessment_ != assessed;
    assessment_ = assessed;
  }
  if (assessmentChanged) notify(Change::assessment);

  const auto name = setup_.deviceName ? setup_.deviceName() : std::string();
  const auto kind = kindText(setup_.deviceKind);
  const auto tier = tierOf(assessed.tier);
  try {
    const auto id = parts->store->deviceID();
    for (const auto& device : parts->store->syncDevices()) {
      if (device.id != id) continue;
      if (device.name == name && device.kind == kind && device.tier == tier) return;
      break;
    }
  } catch (const std::exception&) {
    return;  // the entry stays as it is
  }
  try {
    parts->store->updateThisDevice(name, kind, tier, setup_.wallClock->currentDate());
  } catch (const std::exception&) {
    // The engine is told anyway; the next run writes the entry again.
  }
  parts->engine->localChangesWaiting();
}

void SyncCoordinator::checkResumePoints() {
  std::optional<SyncParts> parts;
  {
    std::lock_guard guard(lock_);
    if (!parts_ || !isUnlocked_) return;
    parts = parts_;
  }
  std::set<TolvaCore::Uuid> current;
  try {
    for (const auto& point : parts->store->unfinishedJobs()) current.insert(point.sessionID);
  } catch (const std::exception&) {
    return;
  }
  bool appeared = false;
  {
    std::lock_guard guard(lock_);
    for (const auto& id : current) appeared = appeared || !knownJobs_.contains(id);
    knownJobs_ = std::move(current);
  }
  if (!appeared) return;
  if (const auto waiting = callbacks().jobsWaiting) waiting();
}

void SyncCoordinator::updateMarks() {
  std::optional<SyncParts> parts = openParts();
  if (!parts) return;
  if (parts->engine->state() == SyncState::off) {
    bool cleared = false;
    {
      std::lock_guard guard(lock_);
      cleared = !marks_.empty();
      marks_.clear();
    }
    if (cleared) notify(Change::marks);
    return;
  }
  bool keepsAll = false;
  try {
    keepsAll = parts->store->soundSettings().keepsAllSound;
  } catch (const std::exception&) {
    keepsAll = false;
  }
  {
    std::lock_guard guard(lock_);
    auto marks = makeRecordingMarks(latestProgress_, fetching_, keepsAll);
    if (marks == marks_) return;
    marks_ = std::move(marks);
  }
  notify(Change::marks);
}

void SyncCoordinator::setTranscribesArrivals(bool transcribes) {
  const auto adapter = this->adapter();
  if (!adapter) return;
  adapter->setTranscribesArrivals(transcribes);
  bool changed = false;
  {
    std::lock_guard guard(lock_);
    changed = transcribesArrivals_ != transcribes;
    transcribesArrivals_ = transcribes;
  }
  if (changed) notify(Change::transcribesArrivals);
  syncNow();
}

}  // namespace tolva::SyncCoordination
