#pragma once
#include "TolvaCore/RawEnumeration.hpp"

#include <string_view>

namespace tolva::Records {

// The eight kinds of sync record. The raw text is the cloud database's record
// type name and the text of the `record_type` columns.
enum class SyncRecordType { folder, recording, transcript, edit, logEntry, profile, device, tombstone };

// Send and apply order, smallest first: deletion markers go before the folders
// they bury, folders before the recordings inside them.
constexpr int priority(SyncRecordType type) {
  switch (type) {
    case SyncRecordType::tombstone: return 0;
    case SyncRecordType::folder: return 1;
    case SyncRecordType::recording: return 2;
    case SyncRecordType::transcript: return 3;
    case SyncRecordType::edit: return 4;
    case SyncRecordType::logEntry: return 5;
    case SyncRecordType::profile: return 6;
    case SyncRecordType::device: return 7;
  }
  return 99;
}

// Whether records of the type carry a change stamp and so can be a library's
// latest authored change; log entries and tombstones never change.
constexpr bool isMutable(SyncRecordType type) {
  return type != SyncRecordType::logEntry && type != SyncRecordType::tombstone;
}

}  // namespace tolva::Records

template <>
struct tolva::TolvaCore::RawCases<tolva::Records::SyncRecordType> {
  using T = tolva::Records::SyncRecordType;
  static constexpr bool listable = true;
  static constexpr RawCase<T> table[] = {
      {T::folder, "Folder"},     {T::recording, "Recording"}, {T::transcript, "Transcript"},
      {T::edit, "Edit"},         {T::logEntry, "LogEntry"},   {T::profile, "Profile"},
      {T::device, "Device"},     {T::tombstone, "Tombstone"},
  };
};
