#pragma once
// How a sync payload becomes the sealed bytes of a record and back: a form
// byte (0x00 plain JSON, 0x01 raw DEFLATE), sealed with the record key under
// associated data naming the record's type and name, so that a payload opens
// only as the record it was sealed for.
#include "Records/SqlValue.hpp"
#include "Records/SyncRecordType.hpp"
#include "Vault/RecordKey.hpp"

#include <cstddef>
#include <string_view>

namespace tolva::Records {

struct SyncSealing {
  // Shared by every device of a library; never change it.
  static constexpr std::string_view contextLabel = "Tolva.SyncRecord.v1";
  // The most an incoming compressed payload may inflate to: a record is far
  // smaller, and a bigger one would only be a way to exhaust memory.
  static constexpr std::size_t maxUnpackedBytes = std::size_t{64} << 20;

  // The label, "|", the type name, "|", the record name.
  static Bytes sealContext(SyncRecordType type, std::string_view recordName);

  // The JSON compressed when that is strictly shorter, else as it is. Never fails.
  static Bytes packPayload(Vault::ByteView json);
  // RecordsError::unreadableRecord for an empty input, an unknown form, data
  // that does not inflate or inflates beyond maxUnpackedBytes.
  static Bytes unpackPayload(Vault::ByteView plaintext);

  // Packs and seals payload JSON for the named record. VaultError::malformed
  // only when the sealing itself fails.
  static Bytes seal(Vault::ByteView json, SyncRecordType type, std::string_view recordName,
                    const Vault::RecordKey& key);
  // Opens and unpacks: VaultError::malformed or cannotOpen from the key,
  // RecordsError::unreadableRecord from unpacking.
  static Bytes open(Vault::ByteView sealed, SyncRecordType type, std::string_view recordName,
                    const Vault::RecordKey& key);
};

}  // namespace tolva::Records
