#pragma once
#include "Vault/LibraryKeyStore.hpp"

#include <array>
#include <memory>
#include <mutex>

namespace tolva::Vault {

// A library key store in this process. The carried key is an object that
// `anotherDevice()` shares, so two stores act like two devices of one account;
// each has its own left mark. Safe from any thread; the two locks are taken
// one after the other, never both at once.
class InMemoryLibraryKeyStore final : public LibraryKeyStore {
 public:
  explicit InMemoryLibraryKeyStore(std::optional<LibraryKey> key = std::nullopt);

  // A store sharing this one's carried key, with an empty left mark.
  InMemoryLibraryKeyStore anotherDevice() const;

  std::optional<LibraryKey> readLibraryKey() override;
  void saveLibraryKey(const LibraryKey& key) override;
  void deleteLibraryKey() override;
  void markLibraryKeyLeft() override;

 private:
  struct Carried {
    std::mutex lock;
    std::optional<LibraryKey> key;
  };

  explicit InMemoryLibraryKeyStore(std::shared_ptr<Carried> carried);
  std::optional<LibraryKey> carriedKey() const;

  std::shared_ptr<Carried> carried_;
  std::mutex leftLock_;
  std::optional<std::array<std::uint8_t, 32>> left_;
};

}  // namespace tolva::Vault
