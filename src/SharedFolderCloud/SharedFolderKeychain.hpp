#pragma once
// A library key store in two files, for simulated devices that share a
// simulated cloud through a folder: "keychain-library-key" (the key's 18
// seed bytes) in the folder all devices share, as a keychain item carried to
// every device; "keychain-library-key-left" (the 16-byte check value of the
// key this device left) in this device's own folder. Files are 0600 in 0700
// folders. Made only when a run explicitly chooses the shared-folder cloud;
// the library key otherwise lives in the desktop's secret store only.
//
// Holds no state in memory; each file is replaced atomically, so another
// process reads the old or the new content. Safe from any thread.
#include "Vault/LibraryKeyStore.hpp"

#include <filesystem>

namespace tolva::SharedFolderCloud {

class SharedFolderKeychain final : public Vault::LibraryKeyStore {
 public:
  // Touches nothing on disk.
  SharedFolderKeychain(const std::filesystem::path& carriedFolder, const std::filesystem::path& leftFolder);

  // Absent or unreadable files, or a seed of the wrong length, read as no key.
  std::optional<Vault::LibraryKey> readLibraryKey() override;
  // LibraryKeyError::anotherKeyExists when a different valid key is stored;
  // the file system's error when a folder or file cannot be written.
  void saveLibraryKey(const Vault::LibraryKey& key) override;
  void deleteLibraryKey() override;
  void markLibraryKeyLeft() override;

 private:
  std::optional<Vault::LibraryKey> carriedKey() const;

  const std::filesystem::path carried_;
  const std::filesystem::path left_;
};

}  // namespace tolva::SharedFolderCloud
