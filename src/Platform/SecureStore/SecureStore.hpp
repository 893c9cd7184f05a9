#pragma once
#include "Platform/SecureStore/SecureItem.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolva::PlatformSecureStore {

// The answer of a read: a status from SecureStoreStatus and, on success, the
// item's bytes. A successful answer may still come without bytes when the
// store could not produce them; callers treat that as malformed. The caller
// owns the bytes and wipes them when they hold a secret.
struct SecureReadResult {
  std::int32_t status = 0;
  std::optional<std::vector<std::uint8_t>> data;
};

// The device's store of small secrets (keys), item by item. Every operation
// answers with a status code instead of throwing, so that each caller maps the
// codes it knows and passes any other one on. Implementations are safe to use
// from several threads; operations may block (a read may wait for the user).
class SecureStore {
 public:
  virtual ~SecureStore() = default;

  // Adds a new item. duplicateItem when one matching `item` exists.
  virtual std::int32_t add(const SecureItem& item, const SecureItemProtection& protection,
                           std::span<const std::uint8_t> value) = 0;
  // Whether the item exists, never asking the user: success when it can be read
  // without interaction, interactionNotAllowed when reading it would ask the
  // user, itemNotFound when there is none.
  virtual std::int32_t find(const SecureItem& item) = 0;
  // The item's bytes. An item that requires user presence asks the user to
  // authenticate with `reason` first: userCanceled or authenticationFailed when
  // that does not succeed. itemNotFound when there is none.
  virtual SecureReadResult read(const SecureItem& item, const std::string& reason) = 0;
  // Removes every item matching `item`; itemNotFound when there was none.
  virtual std::int32_t remove(const SecureItem& item) = 0;
};

}  // namespace tolva::PlatformSecureStore
