#pragma once
#include "TolvaCore/Uuid.hpp"
#include "Vault/Bytes.hpp"
#include "Vault/SymmetricKey.hpp"

#include <string>
#include <string_view>

namespace tolva::Vault {

// The key that seals sync records, derived from the library key. It works
// without the vault: holding it is enough, even while the vault is locked.
struct RecordKey {
  SymmetricKey symmetricKey;

  // VaultError::malformed unless `data` is 32 bytes.
  static RecordKey fromData(ByteView data);
  // The raw 32 bytes, for storing the key sealed under the device key.
  Bytes data() const;

  Bytes seal(ByteView plaintext, ByteView associatedData) const;
  // VaultError::malformed for a short box, cannotOpen when it does not authenticate.
  Bytes open(ByteView box, ByteView associatedData) const;

  // The opaque cloud name of a record: 32 lower-case hexadecimal characters,
  // the same for the same type name and identifier on every device of a library.
  std::string recordName(std::string_view recordType, const TolvaCore::Uuid& item) const;

  bool operator==(const RecordKey&) const = default;
};

}  // namespace tolva::Vault
