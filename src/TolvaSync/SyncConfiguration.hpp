#pragma once
// The fixed names and limits that the sync engine and the cloud databases
// share. The zone, type and field names are part of the stored format of the
// cloud library: every device of a library uses the same ones.
#include <cstdint>
#include <string_view>

namespace tolva::TolvaSync::SyncConfiguration {

inline constexpr std::string_view libraryZoneName = "Library";
inline constexpr std::string_view soundZoneName = "Sound";
inline constexpr std::string_view keyCheckRecordType = "KeyCheck";
inline constexpr std::string_view soundPartRecordType = "SoundPart";
inline constexpr std::string_view soundFileField = "file";

// The most records in one outgoing batch.
inline constexpr std::int64_t batchRecordLimit = 200;
// The sealed bytes after which a batch takes no further save.
inline constexpr std::int64_t batchByteBudget = 900'000;
// The largest sealed payload a record carries inline.
inline constexpr std::int64_t largestInlinePayload = 600'000;
inline constexpr double fetchedSoundKeptFor = 2'592'000;
inline constexpr double storageFullRetryInterval = 900;
inline constexpr std::int64_t soundFetchAttempts = 3;
// After a zone deletion seen with the library key present, how long each
// start checks whether the key disappears.
inline constexpr double keyRemovalWatch = 86'400;
// How seldom this device's entry of the device list is refreshed.
inline constexpr double deviceSeenInterval = 86'400;

namespace Field {
inline constexpr std::string_view payload = "payload";
inline constexpr std::string_view payloadFile = "payloadFile";
inline constexpr std::string_view version = "version";
}  // namespace Field

}  // namespace tolva::TolvaSync::SyncConfiguration
