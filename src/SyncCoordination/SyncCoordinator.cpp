#include "SyncCoordination/SyncCoordinator.hpp"

#include "Records/SessionFiles.hpp"

namespace tolva::SyncCoordination {

using TolvaSync::SyncState;

std::shared_ptr<SyncCoordinator> SyncCoordinator::make(Setup setup) {
  return std::shared_ptr<SyncCoordinator>(new SyncCoordinator(std::move(setup)));
}

SyncCoordinator::SyncCoordinator(Setup setup)
    : setup_(std::move(setup)), gate_(std::make_shared<SyncTranscriptionGate>(setup_.eligibility, library_)) {}

SyncCoordinator::~SyncCoordinator() {
  pendingStop_.request_stop();
  for (auto* threads : {&watchers_, &retired_}) {
    for (auto& thread : *threads) {
      thread.request_stop();
      // The last reference may be dropped on one of the coordinator's own threads.
      if (thread.get_id() == std::this_thread::get_id()) thread.detach();
    }
  }
}

// --- callbacks and observed values --------------------------------------------

void SyncCoordinator::setOnLibraryChanged(std::function<void()> callback) {
  std::lock_guard guard(lock_);
  callbacks_.libraryChanged = std::move(callback);
}

void SyncCoordinator::setOnJobsWaiting(std::function<void()> callback) {
  std::lock_guard guard(lock_);
  callbacks_.jobsWaiting = std::move(callback);
}

void SyncCoordinator::setOpenDestination(std::function<void(const SyncDestination&)> callback) {
  std::lock_guard guard(lock_);
  callbacks_.open = std::move(callback);
}

void SyncCoordinator::setOnChange(std::function<void(Change)> callback) {
  std::lock_guard guard(lock_);
  callbacks_.changed = std::move(callback);
}

SyncCoordinator::Callbacks SyncCoordinator::callbacks() const {
  std::lock_guard guard(lock_);
  return callbacks_;
}

void SyncCoordinator::notify(Change change) {
  if (const auto changed = callbacks().changed) changed(change);
}

std::optional<SyncParts> SyncCoordinator::openParts() const {
  std::lock_guard guard(lock_);
  return parts_;
}

SyncAvailability SyncCoordinator::availability() const {
  std::lock_guard guard(lock_);
  return availability_;
}

SyncUI::SyncStatus SyncCoordinator::status() const {
  std::lock_guard guard(lock_);
  return status_.value_or(SyncUI::SyncStatus::off());
}

bool SyncCoordinator::canOfferSync() const { return isAvailable() && !status().isOn; }

bool SyncCoordinator::needsLibraryKey() const {
  const auto current = status();
  return current.isOn && current.needsLibraryKey;
}

std::shared_ptr<SyncUI::SyncProviding> SyncCoordinator::service() const { return adapter(); }

std::shared_ptr<SyncAdapter> SyncCoordinator::adapter() const {
  std::lock_guard guard(lock_);
  return adapter_;
}

RecordingMarks SyncCoordinator::marks() const {
  std::lock_guard guard(lock_);
  return marks_;
}

std::optional<SyncUI::SyncRecordingMark> SyncCoordinator::mark(const TolvaCore::Uuid& recording) const {
  std::lock_guard guard(lock_);
  const auto found = marks_.find(recording);
  if (found == marks_.end()) return std::nullopt;
  return found->second;
}

std::optional<DeviceCapacity::DeviceAssessment> SyncCoordinator::assessment() const {
  std::lock_guard guard(lock_);
  return assessment_;
}

bool SyncCoordinator::transcribesArrivals() const {
  std::lock_guard guard(lock_);
  return transcribesArrivals_;
}

bool SyncCoordinator::mentionsPatientFiles() const {
  std::lock_guard guard(lock_);
  return mentionsPatientFiles_;
}

void SyncCoordinator::setMentionsPatientFiles(bool mentions) {
  std::shared_ptr<SyncAdapter> adapter;
  {
    std::lock_guard guard(lock_);
    if (mentionsPatientFiles_ == mentions) return;
    mentionsPatientFiles_ = mentions;
    adapter = adapter_;
  }
  notify(Change::mentionsPatientFiles);
  if (adapter) adapter->setMentionsPatientFiles(mentions);
}

bool SyncCoordinator::isUnlocked() const {
  std::lock_guard guard(lock_);
  return isUnlocked_;
}

bool SyncCoordinator::isSyncing() const {
  std::lock_guard guard(lock_);
  return isSyncing_;
}

void SyncCoordinator::statusArrived(const SyncAdapter* from, SyncUI::SyncStatus status) {
  {
    std::lock_guard guard(lock_);
    if (adapter_.get() != from || status_ == status) return;
    status_ = std::move(status);
  }
  notify(Change::status);
}

// --- lifecycle ------------------------------------------------------------------

void SyncCoordinator::open(const OpenedLibrary& library) {
  close();
  TolvaCore::Uuid device;
  try {
    device = library.records->deviceID();
  } catch (const std::exception&) {
    return;  // sync stays closed; the library works alone
  }
  std::optional<SyncBackend> backend;
  try {
    backend = buildBackend(setup_.launch, library.paths, device, setup_.platform);
  } catch (const std::exception&) {
    return;  // a shared folder or secret store that cannot be used leaves sync closed
  }
  if (!backend) return;
  buildParts(library, std::move(*backend));
}

void SyncCoordinator::buildParts(const OpenedLibrary& library, SyncBackend backend) {
  // Whatever an overlapping opening built meanwhile is taken down: the last one stays.
  close();
  const auto audio = library.audio;
  auto engine = TolvaSync::SyncEngine::make(library.records, backend.keys, backend.database, setup_.wallClock,
                                            [audio](const std::vector<Records::SessionFiles>& files) {
                                              for (const auto& entry : files) audio->removeFiles(entry.sessionID);
                                            });
  auto sound = setup_.makeSound(
      library.records, engine, backend,
      [audio](const TolvaCore::Uuid& session, const std::string& name) { return audio->sealedFileURL(name, session); },
      setup_.wallClock);
  auto pairing = std::make_shared<TolvaSync::DevicePairing>(engine, backend.keys, setup_.wallClock);
  auto arbiter = std::make_shared<TolvaSync::TranscriptionArbiter>(library.records, sound);
  SyncParts parts{library.records, library.vault, library.audio, library.paths, std::move(backend), engine,
                  sound, pairing, arbiter};

  const std::weak_ptr<SyncCoordinator> weak = weak_from_this();
  auto adapter = SyncAdapter::make(
      parts, SyncMemory(setup_.defaults, setup_.profile),
      [weak](const SyncDestination& destination) {
        if (auto self = weak.lock())
          if (const auto open = self->callbacks().open) open(destination);
      },
      [weak] {
        if (auto self = weak.lock()) self->syncNow();
      },
      setup_.wallClock);
  adapter->setMentionsPatientFiles(mentionsPatientFiles());

  bool transcribes = false;
  try {
    transcribes = library.records->soundSettings().transcribesArrivals;
  } catch (const std::exception&) {
    transcribes = false;
  }
  bool arrivalsChanged = false;
  {
    std::lock_guard guard(lock_);
    parts_ = parts;
    adapter_ = adapter;
    availability_ = SyncAvailability::available;
    isUnlocked_ = library.vault->isUnlocked();
    arrivalsChanged = transcribesArrivals_ != transcribes;
    transcribesArrivals_ = transcribes;
  }
  library_->setStore(library.records);
  notify(Change::availability);
  if (arrivalsChanged) notify(Change::transcribesArrivals);
  startWatchers(parts, adapter);
}

void SyncCoordinator::libraryUnlocked() {
  std::optional<SyncParts> parts;
  std::shared_ptr<SyncAdapter> adapter;
  bool starting = false;
  {
    std::lock_guard guard(lock_);
    if (!parts_ || !adapter_) return;
    parts = parts_;
    adapter = adapter_;
    isUnlocked_ = true;
    starting = !isStarted_;
    isStarted_ = true;
  }
  if (starting) {
    try {
      parts->engine->start();
    } catch (const std::exception&) {
      // The next run finds the engine's state as it is.
    }
  }
  parts->engine->vaultUnlocked();
  try {
    adapter->clearLeftBehindCloudCopy();
  } catch (const std::exception&) {
    // The mark stays for the next unlock or library lookup.
  }
  refreshThisDevice();
  syncNow();
}

void SyncCoordinator::libraryLocked() {
  std::shared_ptr<TolvaSync::DevicePairing> pairing;
  {
    std::lock_guard guard(lock_);
    isUnlocked_ = false;
    if (parts_ && adapter_) pairing = parts_->pairing;
  }
  if (pairing) pairing->close();
}

void SyncCoordinator::close() {
  std::shared_ptr<SyncAdapter> adapter;
  bool wasAvailable = false;
  bool hadMarks = false;
  bool hadStatus = false;
  {
    std::lock_guard guard(lock_);
    for (auto& thread : watchers_) {
      thread.request_stop();
      retired_.push_back(std::move(thread));
    }
    watchers_.clear();
    pendingStop_.request_stop();
    pendingChange_ = false;
    adapter = std::move(adapter_);
    adapter_.reset();
    parts_.reset();
    hadMarks = !marks_.empty();
    marks_.clear();
    hadStatus = status_.has_value();
    status_.reset();
    fetching_.clear();
    knownJobs_.clear();
    latestProgress_ = {};
    isStarted_ = false;
    isUnlocked_ = false;
    wasAvailable = availability_ == SyncAvailability::available;
    availability_ = SyncAvailability::unavailableInThisBuild;
  }
  library_->setStore(nullptr);
  if (adapter) adapter->close();
  if (hadMarks) notify(Change::marks);
  if (hadStatus) notify(Change::status);
  if (wasAvailable) notify(Change::availability);
}

}  // namespace tolva::SyncCoordination
