#include "Records/SyncPeek.hpp"

#include "Records/RecordsStore.hpp"
#include "Records/SyncPayloads/EditSyncPayload.hpp"
#include "Records/SyncPayloads/FolderSyncPayload.hpp"
#include "Records/SyncPayloads/ProfileSyncPayload.hpp"
#include "Records/SyncPayloads/RecordingSyncPayload.hpp"
#include "Records/SyncPayloads/TranscriptSyncPayload.hpp"
#include "Records/SyncSchema.hpp"
#include "Records/SyncSealing.hpp"

namespace tolva::Records::SyncPeek {

namespace {

std::optional<Bytes> openedJson(const SealedSyncRecord& record, const Vault::LibraryKey& libraryKey) {
  if (record.version > SyncSchema::version) return std::nullopt;
  try {
    return SyncSealing::open(record.payload, record.type, record.name, libraryKey.recordKey());
  } catch (const std::exception&) {
    // Another library's record, or altered bytes: peeking only tells what it can read.
    return std::nullopt;
  }
}

template <class Payload, class Answer>
std::optional<TolvaCore::Uuid> stamp(const Bytes& json, Answer answer) {
  try {
    return answer(RecordsStore::decodePayload<Payload>(json));
  } catch (const RecordsError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<SyncDevice> device(const SealedSyncRecord& record, const Vault::LibraryKey& libraryKey) {
  if (record.type != SyncRecordType::device) return std::nullopt;
  const auto json = openedJson(record, libraryKey);
  if (!json) return std::nullopt;
  try {
    return RecordsStore::decodePayload<SyncDevice>(*json);
  } catch (const RecordsError&) {
    return std::nullopt;
  }
}

std::optional<TolvaCore::Uuid> author(const SealedSyncRecord& record, const Vault::LibraryKey& libraryKey) {
  if (!isMutable(record.type)) return std::nullopt;
  const auto json = openedJson(record, libraryKey);
  if (!json) return std::nullopt;
  switch (record.type) {
    case SyncRecordType::folder:
      return stamp<FolderSyncPayload>(*json, [](const auto& payload) { return payload.modifiedBy; });
    case SyncRecordType::recording:
      return stamp<RecordingSyncPayload>(*json, [](const auto& payload) { return payload.modifiedBy; });
    case SyncRecordType::transcript:
      return stamp<TranscriptSyncPayload>(*json, [](const auto& payload) { return payload.modifiedBy; });
    case SyncRecordType::edit:
      return stamp<EditSyncPayload>(*json, [](const auto& payload) { return payload.device; });
    case SyncRecordType::profile:
      return stamp<ProfileSyncPayload>(*json, [](const auto& payload) { return payload.modifiedBy; });
    case SyncRecordType::device:
      return stamp<SyncDevice>(*json, [](const auto& payload) { return payload.id; });
    case SyncRecordType::logEntry:
    case SyncRecordType::tombstone: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tolva::Records::SyncPeek
