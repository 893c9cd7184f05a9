// The opened payload of a record from a peer, of any type (the first byte
// picks it): unpacking and decoding either works or ends in
// RecordsError::unreadableRecord. What decodes encodes again to a payload
// that decodes to the same, and a manifest that decodes has a length.
#include <cstdint>
#include <cstdlib>

#include "Fuzz/FuzzFiles.hpp"
#include "Records/RecordsError.hpp"
#include "Records/RecordsStore.hpp"
#include "Records/SyncDevice.hpp"
#include "Records/SyncPayloads/EditSyncPayload.hpp"
#include "Records/SyncPayloads/FolderSyncPayload.hpp"
#include "Records/SyncPayloads/LogEntrySyncPayload.hpp"
#include "Records/SyncPayloads/ProfileSyncPayload.hpp"
#include "Records/SyncPayloads/RecordingSyncPayload.hpp"
#include "Records/SyncPayloads/TombstoneSyncPayload.hpp"
#include "Records/SyncPayloads/TranscriptSyncPayload.hpp"
#include "Records/SyncSealing.hpp"
#include "TolvaCore/RecordingManifest.hpp"

using namespace tolva::Records;
using tolva::TolvaCore::RecordingManifest;

namespace {

void measure(const RecordingManifest& manifest) {
  for (const auto& segment : manifest.allSegments()) (void)segment.range();
  (void)manifest.totalTicks();
}

void measure(const RecordingSyncPayload& payload) {
  if (payload.manifest) {
    try {
      measure(RecordsStore::decodePayload<RecordingManifest>(*payload.manifest));
    } catch (const RecordsError&) {
    }
  }
}

template <class T>
void measure(const T&) {}

template <class T>
void decode(tolva::Vault::ByteView json) {
  const T value = RecordsStore::decodePayload<T>(json);
  measure(value);
  const Bytes encoded = RecordsStore::encodePayload(value);
  try {
    if (RecordsStore::encodePayload(RecordsStore::decodePayload<T>(encoded)) != encoded) std::abort();
  } catch (const RecordsError&) {
    std::abort();  // what this device would send, a peer could not read
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  try {
    const Bytes json = SyncSealing::unpackPayload({data + 1, size - 1});
    switch (data[0] % 9) {
      case 0: decode<FolderSyncPayload>(json); break;
      case 1: decode<RecordingSyncPayload>(json); break;
      case 2: decode<TranscriptSyncPayload>(json); break;
      case 3: decode<EditSyncPayload>(json); break;
      case 4: decode<LogEntrySyncPayload>(json); break;
      case 5: decode<ProfileSyncPayload>(json); break;
      case 6: decode<SyncDevice>(json); break;
      case 7: decode<TombstoneSyncPayload>(json); break;
      case 8: decode<RecordingManifest>(json); break;
    }
  } catch (const RecordsError&) {
  }
  return 0;
}
