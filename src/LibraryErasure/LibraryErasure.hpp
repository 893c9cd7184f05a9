#pragma once
// Deleting everything on this device: the keys that open the library first
// (so nothing left behind can be read), then the database, the sealed sound,
// the scratch files and, when asked, the language packs.
#include "Platform/SecureStore/SecureItem.hpp"
#include "Platform/SecureStore/SecureStore.hpp"

#include <filesystem>
#include <vector>

namespace tolva::LibraryErasure {

struct LibraryPlaces {
  std::filesystem::path database;     // the SQLite file; its -wal, -shm and -journal go too
  std::filesystem::path sealedSound;  // folder of sealed sound files
  std::filesystem::path scratch;      // folder of working files
  std::filesystem::path packs;        // folder of language packs
  std::vector<PlatformSecureStore::SecureItem> keys;  // Secret Service items of the library
};

struct ErasureReport {
  std::vector<std::filesystem::path> notRemoved;
  std::vector<PlatformSecureStore::SecureItem> keysNotRemoved;
  bool complete() const { return notRemoved.empty() && keysNotRemoved.empty(); }
};

// Removes everything it can and reports what stayed. A key or file that is
// already gone counts as removed. Links are removed, never followed.
ErasureReport eraseLibrary(const LibraryPlaces& places, PlatformSecureStore::SecureStore& keys, bool includingPacks);

}  // namespace tolva::LibraryErasure
