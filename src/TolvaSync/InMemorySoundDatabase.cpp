#include "TolvaSync/InMemorySoundDatabase.hpp"

#include "TolvaCore/PrivateFiles.hpp"
#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::TolvaSync {
namespace {

SoundTransferError failure(SoundTransferError::Kind kind) { return SoundTransferError::of(kind); }

}  // namespace

InMemorySoundDatabase::InMemorySoundDatabase(std::shared_ptr<InMemoryCloud> cloud) : cloud_(std::move(cloud)) {}

bool InMemorySoundDatabase::online() const {
  std::lock_guard lock(lock_);
  return faults_.online;
}

void InMemorySoundDatabase::upload(const std::string& part, const std::filesystem::path& file,
                                   const PartProgress& progress) {
  const auto text = TolvaCore::readWholeFile(file);
  if (!text) throw failure(SoundTransferError::Kind::missingFile);
  const Bytes bytes(text->begin(), text->end());
  bool interrupted = false;
  bool carriesOn = false;
  {
    std::lock_guard lock(lock_);
    if (!faults_.online) throw failure(SoundTransferError::Kind::interrupted);
    faults_.uploads.push_back(part);
    if (auto& left = faults_.uploadsBeforeInterruption) {
      interrupted = *left == 0;
      if (*left >= 1)
        --*left;
      else
        left.reset();
    }
    carriesOn = faults_.systemCarriesOn;
  }
  progress(0.5);
  if (interrupted) {
    if (carriesOn) cloud_->carryUpload(bytes, part);
    throw failure(SoundTransferError::Kind::interrupted);
  }
  cloud_->storeSound(bytes, part);
  progress(1.0);
}

void InMemorySoundDatabase::download(const std::string& part, const std::filesystem::path& destination,
                                     const PartProgress& progress) {
  std::int64_t damaged = 0;
  {
    std::lock_guard lock(lock_);
    if (!faults_.online) throw failure(SoundTransferError::Kind::interrupted);
    faults_.downloads.push_back(part);
    damaged = faults_.damagedDownloads;
    if (damaged > 0) --faults_.damagedDownloads;
  }
  auto bytes = cloud_->sound(part);
  if (!bytes) throw failure(SoundTransferError::Kind::notFound);
  progress(0.5);
  if (damaged > 0 && !bytes->empty()) {
    auto& middle = (*bytes)[bytes->size() / 2];
    middle = static_cast<std::uint8_t>(~middle);
  }
  TolvaCore::writePrivateFileAtomically(
      destination, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  progress(1.0);
}

void InMemorySoundDatabase::deleteParts(const std::vector<std::string>& parts) {
  if (!online()) throw failure(SoundTransferError::Kind::interrupted);
  cloud_->deleteSounds(parts);
}

bool InMemorySoundDatabase::continueCarriedUpload(const std::string& part, const PartProgress& progress) {
  if (!online()) return false;
  const auto carried = cloud_->takeCarriedUpload(part);
  if (!carried) return false;
  try {
    cloud_->storeSound(*carried, part);
  } catch (const SoundTransferError&) {
    return false;  // taken out and gone: the caller uploads the part itself
  }
  {
    std::lock_guard lock(lock_);
    faults_.resumed.push_back(part);
  }
  progress(1.0);
  return true;
}

void InMemorySoundDatabase::cancelCarriedUploads(const std::set<std::string>& keep) {
  cloud_->keepCarriedUploads(keep);
}

void InMemorySoundDatabase::setOnline(bool online) {
  std::lock_guard lock(lock_);
  faults_.online = online;
}

void InMemorySoundDatabase::interruptUploads(std::int64_t after, bool systemCarriesOn) {
  std::lock_guard lock(lock_);
  faults_.uploadsBeforeInterruption = after;
  faults_.systemCarriesOn = systemCarriesOn;
}

void InMemorySoundDatabase::damageDownloads(std::int64_t count) {
  std::lock_guard lock(lock_);
  faults_.damagedDownloads = count;
}

std::vector<std::string> InMemorySoundDatabase::uploads() const {
  std::lock_guard lock(lock_);
  return faults_.uploads;
}

std::vector<std::string> InMemorySoundDatabase::downloads() const {
  std::lock_guard lock(lock_);
  return faults_.downloads;
}

std::vector<std::string> InMemorySoundDatabase::resumed() const {
  std::lock_guard lock(lock_);
  return faults_.resumed;
}

}  // namespace tolva::TolvaSync
