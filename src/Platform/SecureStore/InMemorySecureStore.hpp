#pragma once
#include "Platform/SecureStore/LocalAuthentication.hpp"
#include "Platform/SecureStore/SecureStore.hpp"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace tolva::PlatformSecureStore {

// A secure store kept in this process only, for tests. It follows the same
// matching and status rules as the real store, guards items that require
// presence with the given authentication, and can be told to answer an
// operation's next call with a given status (to show how callers map the
// statuses a real store gives). Wipes the bytes it held when they go.
class InMemorySecureStore final : public SecureStore {
 public:
  enum class Operation { add, find, read, remove };

  // `authentication` must outlive the store.
  explicit InMemorySecureStore(LocalAuthentication& authentication);
  ~InMemorySecureStore() override;

  std::int32_t add(const SecureItem& item, const SecureItemProtection& protection,
                   std::span<const std::uint8_t> value) override;
  std::int32_t find(const SecureItem& item) override;
  SecureReadResult read(const SecureItem& item, const std::string& reason) override;
  std::int32_t remove(const SecureItem& item) override;

  // The next call of `operation` answers `answer` and changes nothing.
  void scriptNext(Operation operation, SecureReadResult answer);
  // How the stored item was protected when added; nullopt when absent.
  std::optional<SecureItemProtection> protectionOf(const SecureItem& item) const;
  std::size_t itemCount() const;

 private:
  struct Entry {
    SecureItem item;
    SecureItemProtection protection;
    std::vector<std::uint8_t> value;
  };

  std::optional<SecureReadResult> takeScripted(Operation operation);
  std::vector<Entry>::iterator firstMatch(const SecureItem& query);
  static void wipe(Entry& entry);

  LocalAuthentication& authentication_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::map<Operation, std::deque<SecureReadResult>> scripted_;
};

}  // namespace tolva::PlatformSecureStore
