#include "TolvaSync/InMemoryCloud.hpp"

#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::TolvaSync {

std::vector<SealedSyncRecord> InMemoryCloud::allRecords() {
  return read([](const State& state) {
    std::vector<SealedSyncRecord> records;
    for (const auto& [name, stored] : state.records) records.push_back(stored.record);
    return records;
  });
}

void InMemoryCloud::putRecord(SealedSyncRecord record) {
  // A fresh author: every reader counts the change as foreign.
  update([&](State& state) { state.store(std::move(record), TolvaCore::Uuid::random()); });
}

void InMemoryCloud::setRecordLimit(std::optional<std::int64_t> limit) {
  update([&](State& state) { state.recordLimit = limit; });
}

void InMemoryCloud::setClock(std::optional<TolvaCore::Date> clock) {
  update([&](State& state) { state.clock = clock; });
}

void InMemoryCloud::deleteZone(ZoneDeletionReason reason, std::optional<TolvaCore::Uuid> author) {
  update([&](State& state) { state.deleteZone(reason, author); });
}

void InMemoryCloud::switchAccount(std::string account) {
  update([&](State& state) {
    state = State{};
    state.account = std::move(account);
  });
}

void InMemoryCloud::storeSound(const Bytes& bytes, const std::string& name) {
  if (shared_) return shared_->storeSound(bytes, name);
  update([&](State& state) {
    std::map<std::string, std::int64_t> sizes;
    for (const auto& [other, blob] : state.sound) sizes[other] = static_cast<std::int64_t>(blob.size());
    if (!state.soundFits(sizes, name, static_cast<std::int64_t>(bytes.size())))
      throw SoundTransferError::of(SoundTransferError::Kind::storageFull);
    state.sound[name] = bytes;
  });
}

std::optional<Bytes> InMemoryCloud::sound(const std::string& name) {
  if (shared_) return shared_->sound(name);
  return read([&](const State& state) -> std::optional<Bytes> {
    const auto blob = state.sound.find(name);
    if (blob == state.sound.end()) return std::nullopt;
    return blob->second;
  });
}

std::map<std::string, std::int64_t> InMemoryCloud::soundByteCounts() {
  if (shared_) return shared_->soundByteCounts();
  return read([](const State& state) {
    std::map<std::string, std::int64_t> sizes;
    for (const auto& [name, blob] : state.sound) sizes[name] = static_cast<std::int64_t>(blob.size());
    return sizes;
  });
}

void InMemoryCloud::deleteSounds(const std::vector<std::string>& names) {
  if (shared_) return shared_->deleteSounds(names);
  update([&](State& state) {
    for (const auto& name : names) state.sound.erase(name);
  });
}

void InMemoryCloud::setSoundByteLimit(std::optional<std::int64_t> limit) {
  update([&](State& state) { state.soundByteLimit = limit; });
}

void InMemoryCloud::carryUpload(const Bytes& bytes, const std::string& name) {
  update([&](State& state) { state.carriedUploads[name] = bytes; });
}

std::optional<Bytes> InMemoryCloud::takeCarriedUpload(const std::string& name) {
  return update([&](State& state) -> std::optional<Bytes> {
    const auto carried = state.carriedUploads.find(name);
    if (carried == state.carriedUploads.end()) return std::nullopt;
    auto bytes = std::move(carried->second);
    state.carriedUploads.erase(carried);
    return bytes;
  });
}

std::set<std::string> InMemoryCloud::carriedUploadNames() {
  return read([](const State& state) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : state.carriedUploads) names.insert(name);
    return names;
  });
}

void InMemoryCloud::keepCarriedUploads(const std::set<std::string>& names) {
  update([&](State& state) {
    std::erase_if(state.carriedUploads, [&](const auto& entry) { return !names.contains(entry.first); });
  });
}

}  // namespace tolva::TolvaSync
