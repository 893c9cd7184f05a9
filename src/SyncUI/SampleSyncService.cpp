#include "SyncUI/SampleSyncService.hpp"


#include <algorithm>
#include <vector>

namespace tolva::SyncUI {

namespace {

std::string withoutDashes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
  return text;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

SampleSyncService::SampleSyncService(SyncStatus status, SyncLibraryLookup lookup, SyncSizeEstimate estimate,
                                     bool keyArrives, std::function<TolvaCore::Date()> now)
    : status_(std::move(status)),
      lookup_(std::move(lookup)),
      estimate_(estimate),
      keyArrives_(keyArrives),
      now_(std::move(now)) {}

SampleSyncService::~SampleSyncService() {
  for (auto& weak : streams_)
    if (auto stream = weak.lock()) stream->finish();
}

void SampleSyncService::failNextCall(std::optional<SyncFailure> failure) {
  std::lock_guard lock(mutex_);
  nextFailure_ = failure;
}

void SampleSyncService::publish(const SyncStatus& status) {
  std::lock_guard lock(mutex_);
  publishLocked(status);
}

void SampleSyncService::publishLocked(const SyncStatus& status) {
  status_ = status;
  std::erase_if(streams_, [](const auto& weak) { return weak.expired(); });
  for (auto& weak : streams_)
    if (auto stream = weak.lock()) stream->yield(status_);
}

void SampleSyncService::throwIfArmed() {
  ++callCount_;
  if (!nextFailure_) return;
  const auto failure = *nextFailure_;
  nextFailure_.reset();
  throw SyncError(failure);
}

void SampleSyncService::joinLocked() {
  joined_ = true;
  auto status = status_;
  status.isOn = true;
  publishLocked(status);
}

SyncStatus SampleSyncService::status() const {
  std::lock_guard lock(mutex_);
  return status_;
}
std::optional<SyncChoices> SampleSyncService::startedWith() const {
  std::lock_guard lock(mutex_);
  return startedWith_;
}
std::optional<bool> SampleSyncService::recoveryKeySaved() const {
  std::lock_guard lock(mutex_);
  return recoveryKeySaved_;
}
bool SampleSyncService::joined() const {
  std::lock_guard lock(mutex_);
  return joined_;
}
std::vector<SyncProblemAction> SampleSyncService::performed() const {
  std::lock_guard lock(mutex_);
  return performed_;
}
std::optional<SyncDeletionScope> SampleSyncService::deleted() const {
  std::lock_guard lock(mutex_);
  return deleted_;
}
std::optional<bool> SampleSyncService::turnedOffRemovingCloudCopy() const {
  std::lock_guard lock(mutex_);
  return turnedOffRemovingCloudCopy_;
}
bool SampleSyncService::soundPaused() const {
  std::lock_guard lock(mutex_);
  return soundPaused_;
}
int SampleSyncService::callCount() const {
  std::lock_guard lock(mutex_);
  return callCount_;
}

SyncStatusStream SampleSyncService::statusUpdates() {
  std::lock_guard lock(mutex_);
  auto stream = std::make_shared<TolvaCore::EventQueue<SyncStatus>>();
  stream->yield(status_);
  streams_.push_back(stream);
  return stream;
}

SyncLibraryLookup SampleSyncService::lookForLibrary() {
  std::lock_guard lock(mutex_);
  throwIfArmed();
  return lookup_;
}

SyncSizeEstimate SampleSyncService::sizeEstimate() {
  std::lock_guard lock(mutex_);
  return estimate_;
}

std::string SampleSyncService::turnOn(const SyncChoices& choices) {
  std::lock_guard lock(mutex_);
  throwIfArmed();
  startedWith_ = choices;
  auto status = status_;
  status.isOn = true;
  status.choices = choices;
  publishLocked(status);
  return sampleRecoveryKey;
}

void SampleSyncService::setRecoveryKeySaved(bool saved) {
  std::lock_guard lock(mutex_);
  recoveryKeySaved_ = saved;
}

void SampleSyncService::joinWithKeyOnDevice() {
  std::lock_guard lock(mutex_);
  throwIfArmed();
  joinLocked();
}

void SampleSyncService::joinWithRecoveryKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  try {
    throwIfArmed();
  } catch (const SyncError& error) {
    throw RecoveryKeyRejection(RecoveryKeyRejection::Kind::failed, error.failure);
  }
  if (key != withoutDashes(sampleRecoveryKey)) throw RecoveryKeyRejection(RecoveryKeyRejection::Kind::notThisLibrary);
  joinLocked();
}

bool SampleSyncService::joinIfKeyArrived() {
  std::lock_guard lock(mutex_);
  throwIfArmed();
  if (!keyArrives_) return false;
  joinLocked();
  return true;
}

std::string SampleSyncService::makePairingRequest() {
  std::lock_guard lock(mutex_);
  throwIfArmed();
  pairingAnswered_ = false;
  return sampleRequestCode;
}

void SampleSyncService::acceptPairingAnswer(const std::string& answer) {
  std::lock_guard lock(mutex_);
  if (pairingAnswered_) throw PairingFailure(PairingFailure::Kind::alreadyUsed);
  if (trimmed(answer) != sampleAnswerCode) {
    throw PairingFailure(answer.starts_with("TOLVA-KEY1.") ? PairingFailure::Kind::notForThisRequest
                                                           : PairingFailure::Kind::unreadable);
  }
  pairingAnswered_ = true;
  joinLocked();
}

PairingAnswer SampleSyncService::answerPairingRequest(const std::string& request) {
  std::lock_guard lock(mutex_);
  if (!trimmed(request).starts_with("TOLVA-ASK1.")) throw PairingFailure(PairingFailure::Kind::unreadable);
  return {sampleAnswerCode, now_().advanced(120)};
}

void SampleSyncService::setChoices(const SyncChoices& choices) {
  std::lock_guard lock(mutex_);
  auto status = status_;
  status.choices = choices;
  publishLocked(status);
}

void SampleSyncService::turnOff(bool removingCloudCopy) {
  std::lock_guard lock(mutex_);
  throwIfArmed();
  turnedOffRemovingCloudCopy_ = removingCloudCopy;
  publishLocked(SyncStatus::off());
}

std::string SampleSyncService::recoveryKey() {
  std::lock_guard lock(mutex_);
  throwIfArmed();
  return sampleRecoveryKey;
}

void SampleSyncService::pauseTransfer() {
  std::lock_guard lock(mutex_);
  soundPaused_ = true;
  if (!status_.transfer) return;
  auto status = status_;
  status.transfer->hold = SyncTransfer::Hold::paused;
  publishLocked(status);
}

void SampleSyncService::resumeTransfer() {
  std::lock_guard lock(mutex_);
  soundPaused_ = false;
  if (!status_.transfer) return;
  auto status = status_;
  status.transfer->hold.reset();
  publishLocked(status);
}

void SampleSyncService::perform(const SyncProblemAction& action) {
  std::lock_guard lock(mutex_);
  performed_.push_back(action);
}

void SampleSyncService::deleteEverything(SyncDeletionScope scope) {
  std::lock_guard lock(mutex_);
  throwIfArmed();
  deleted_ = scope;
  publishLocked(SyncStatus::off());
}

}  // namespace tolva::SyncUI
