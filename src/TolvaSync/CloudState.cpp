#include "TolvaSync/CloudState.hpp"

#include <algorithm>

namespace tolva::TolvaSync {

Bytes CloudState::tagData(std::int64_t tag) {
  const std::string text = "tag-" + std::to_string(tag);
  return Bytes(text.begin(), text.end());
}

TolvaCore::Date CloudState::stamp() const { return clock ? *clock : TolvaCore::Date::now(); }

void CloudState::store(SealedSyncRecord record, const TolvaCore::Uuid& author) {
  record.systemFields = tagData(nextTag);
  const auto name = record.name;
  const auto type = record.type;
  records[name] = Stored{std::move(record), nextTag, stamp()};
  ++nextTag;
  log.push_back({name, type, author});
}

CloudState::Outcome CloudState::apply(const std::vector<SealedSyncRecord>& saves,
                                      const std::vector<SyncRecordReference>& deletes,
                                      const TolvaCore::Uuid& author) {
  Outcome outcome;
  for (const auto& record : saves) {
    const auto stored = records.find(record.name);
    if (stored != records.end()) {
      // The sender proves by the tag it kept which version it changed.
      if (record.systemFields != tagData(stored->second.tag)) {
        outcome.failures.push_back(CloudSendFailure::changedOnServer(stored->second.record));
        continue;
      }
    } else if (record.systemFields) {
      outcome.failures.push_back(CloudSendFailure::gone({record.type, record.name}));
      continue;
    } else if (recordLimit && static_cast<std::int64_t>(records.size()) >= *recordLimit) {
      outcome.failures.push_back(CloudSendFailure::storageFull({record.type, record.name}));
      continue;
    }
    auto copy = record;
    copy.item = std::nullopt;  // the cloud keeps none of the sender's bookkeeping
    copy.changedAt = std::nullopt;
    store(std::move(copy), author);
    outcome.saved.push_back(records.at(record.name).record);
  }
  for (const auto& reference : deletes) {
    if (records.erase(reference.name) > 0) log.push_back({reference.name, reference.type, author});
    outcome.deleted.push_back(reference);
  }
  return outcome;
}

CloudState::ChangesSince CloudState::changes(std::int64_t position, const TolvaCore::Uuid& reader) const {
  const auto length = static_cast<std::int64_t>(log.size());
  std::vector<std::string> names;
  std::map<std::string, Records::SyncRecordType> types;
  for (auto index = std::min(std::max<std::int64_t>(position, 0), length); index < length; ++index) {
    const auto& change = log[static_cast<std::size_t>(index)];
    if (change.author == reader) continue;
    if (!types.contains(change.name)) names.push_back(change.name);
    types[change.name] = change.type;
  }
  ChangesSince result;
  for (const auto& name : names) {
    const auto stored = records.find(name);
    if (stored != records.end())
      result.changed.push_back(stored->second.record);
    else
      result.deleted.push_back({types.at(name), name});
  }
  result.position = length;
  return result;
}

std::optional<CloudLibraryListing> CloudState::listing() const {
  if (records.empty()) return std::nullopt;
  std::vector<const Stored*> sorted;
  for (const auto& [name, stored] : records) sorted.push_back(&stored);
  std::sort(sorted.begin(), sorted.end(), [](const Stored* a, const Stored* b) {
    if (a->savedAt != b->savedAt) return a->savedAt < b->savedAt;
    return a->tag < b->tag;
  });
  CloudLibraryListing listing;
  for (const auto* stored : sorted) {
    ++listing.counts[stored->record.type];
    if (stored->record.type == Records::SyncRecordType::device) listing.devices.push_back(stored->record);
  }
  listing.lastChange = sorted.back()->savedAt;
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    if (Records::isMutable((*it)->record.type)) {
      listing.lastAuthored = (*it)->record;
      break;
    }
  }
  return listing;
}

void CloudState::deleteZone(ZoneDeletionReason reason, std::optional<TolvaCore::Uuid> author) {
  records.clear();
  log.clear();
  sound.clear();
  keyCheck = std::nullopt;
  ++generation;
  deletion = Deletion{reason, author};
}

bool CloudState::soundFits(const std::map<std::string, std::int64_t>& sizes, const std::string& name,
                           std::int64_t bytes) const {
  if (!soundByteLimit) return true;
  std::int64_t total = bytes;
  for (const auto& [other, size] : sizes)
    if (other != name) total += size;
  return total <= *soundByteLimit;
}

}  // namespace tolva::TolvaSync
