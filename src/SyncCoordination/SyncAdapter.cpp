#include "SyncCoordination/SyncAdapter.hpp"

#include "SyncCoordination/StatusParts.hpp"

namespace tolva::SyncCoordination {

using SyncUI::SyncStatus;
using TolvaSync::SyncState;

std::shared_ptr<SyncAdapter> SyncAdapter::make(SyncParts parts, SyncMemory memory, Open open, DidTurnOn didTurnOn,
                                               std::shared_ptr<const TolvaCore::WallClock> clock) {
  return std::shared_ptr<SyncAdapter>(
      new SyncAdapter(std::move(parts), std::move(memory), std::move(open), std::move(didTurnOn), std::move(clock)));
}

SyncAdapter::SyncAdapter(SyncParts parts, SyncMemory memory, Open open, DidTurnOn didTurnOn,
                         std::shared_ptr<const TolvaCore::WallClock> clock)
    : parts_(std::move(parts)),
      memory_(std::move(memory)),
      open_(std::move(open)),
      didTurnOn_(std::move(didTurnOn)),
      clock_(std::move(clock)) {}

SyncAdapter::~SyncAdapter() {
  // A watcher thread may hold the last reference to the adapter; it cannot
  // join itself.
  for (auto& thread : watch_) {
    thread.request_stop();
    if (thread.get_id() == std::this_thread::get_id()) thread.detach();
  }
}

SyncUI::SyncStatusStream SyncAdapter::statusUpdates() {
  auto stream = std::make_shared<TolvaCore::EventQueue<SyncStatus>>();
  {
    std::lock_guard guard(lock_);
    if (closed_) {
      stream->finish();
      return stream;
    }
    observers_.emplace(nextObserver_++, stream);
  }
  auto status = makeStatus();
  {
    std::lock_guard guard(lock_);
    published_ = status;
  }
  stream->yield(std::move(status));
  startWatching();
  return stream;
}

void SyncAdapter::startWatching() {
  {
    std::lock_guard guard(lock_);
    if (!watch_.empty() || closed_) return;
  }
  const std::weak_ptr<SyncAdapter> weak = weak_from_this();
  // Each watcher follows one stream; the value is not used, the status is
  // always rebuilt whole.
  auto follow = [weak](auto stream) {
    return [weak, stream = std::make_shared<decltype(stream)>(std::move(stream))](std::stop_token stop) {
      while ((*stream)->next(stop)) {
        if (auto adapter = weak.lock()) adapter->publishStatus();
      }
    };
  };
  // The streams are opened outside the lock: the engine and the transfer are
  // actors of their own.
  const auto& engine = parts_.engine;
  auto states = std::make_unique<TolvaSync::SyncStream<SyncState>>(engine->states());
  auto problems = std::make_unique<TolvaSync::SyncStream<std::optional<TolvaSync::SyncProblem>>>(engine->problems());
  auto changes = std::make_unique<TolvaSync::SyncStream<std::vector<TolvaSync::TwoDeviceChange>>>(
      engine->twoDeviceChangeUpdates());
  auto arrivals = std::make_unique<TolvaSync::SyncStream<TolvaSync::Arrival>>(engine->arrivals());
  auto progress = std::make_unique<SoundTransfer::ProgressStream>(parts_.sound->observeProgress());

  std::lock_guard guard(lock_);
  if (!watch_.empty() || closed_) return;  // another caller started it meanwhile
  watch_.emplace_back(follow(std::move(states)));
  watch_.emplace_back(follow(std::move(problems)));
  watch_.emplace_back(follow(std::move(changes)));
  watch_.emplace_back(follow(std::move(arrivals)));
  watch_.emplace_back(follow(std::move(progress)));
}

void SyncAdapter::close() {
  std::vector<std::jthread> watch;
  std::map<std::uint64_t, std::weak_ptr<TolvaCore::EventQueue<SyncStatus>>> observers;
  {
    std::lock_guard guard(lock_);
    closed_ = true;
    watch.swap(watch_);
    observers.swap(observers_);
  }
  for (auto& thread : watch) {
    thread.request_stop();
    if (thread.get_id() == std::this_thread::get_id()) thread.detach();
  }
  for (auto& [id, observer] : observers)
    if (auto stream = observer.lock()) stream->finish();
}

void SyncAdapter::publishStatus() {
  std::int64_t mine = 0;
  {
    std::lock_guard guard(lock_);
    mine = ++refreshes_;
  }
  auto status = makeStatus();
  std::lock_guard guard(lock_);
  if (closed_ || refreshes_ != mine) return;  // a later refresh publishes
  if (published_ == status) return;
  published_ = status;
  for (auto observer = observers_.begin(); observer != observers_.end();) {
    if (auto stream = observer->second.lock()) {
      stream->yield(status);
      ++observer;
    } else {
      observer = observers_.erase(observer);
    }
  }
}

SyncStatus SyncAdapter::makeStatus() {
  SyncStatus status;
  status.mentionsPatientFiles = mentionsPatientFiles();
  std::optional<Records::SoundSettings> settings;
  try {
    settings = parts_.store->soundSettings();
  } catch (const std::exception&) {
    // The defaults stand in: whole recordings, no mobile data, sound when played.
  }
  status.choices = choicesOf(settings.value_or(Records::SoundSettings{true, false, false, false}));
  const auto state = parts_.engine->state();
  if (state == SyncState::off) return status;

  if (const auto date = parts_.engine->lastSyncDate()) {
    memory_.advanceLastExchange(*date);
    // Sync may have been turned off, and its last exchange forgotten, since
    // the state was read: forget again rather than outlive the turning off.
    if (parts_.engine->state() == SyncState::off) {
      memory_.forgetLastExchange();
      return status;
    }
  }
  const auto problem = parts_.engine->problem();
  try {
    for (const auto& entry : parts_.engine->devices()) status.devices.push_back(deviceOf(entry));
  } catch (const std::exception&) {
    status.devices.clear();
  }
  try {
    int count = 0;
    for (const auto& folder : parts_.store->folderSummaries()) count += static_cast<int>(folder.sessionCount);
    status.recordingCount = count;
  } catch (const std::exception&) {
    status.recordingCount.reset();
  }
  status.lastSync = memory_.lastExchange();
  status.problems = makeProblems(problem, parts_.engine->twoDeviceChanges());
  status.transfer = makeTransfer(parts_.sound->progress(), settings && settings->keepsAllSound);
  try {
    status.iCloudBytesUsed = parts_.engine->estimatedCloudBytes();
  } catch (const std::exception&) {
    status.iCloudBytesUsed.reset();
  }
  status.isOn = true;
  status.needsLibraryKey = state == SyncState::keyMissing;
  status.isWaitingForICloud = state == SyncState::unavailable;
  return status;
}

bool SyncAdapter::mentionsPatientFiles() const {
  std::lock_guard guard(lock_);
  return mentionsPatientFiles_;
}

void SyncAdapter::setMentionsPatientFiles(bool mentions) {
  {
    std::lock_guard guard(lock_);
    if (mentionsPatientFiles_ == mentions) return;
    mentionsPatientFiles_ = mentions;
  }
  publishStatus();
}

}  // namespace tolva::SyncCoordination
