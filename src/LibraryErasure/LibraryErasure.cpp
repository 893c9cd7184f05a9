#include "LibraryErasure/LibraryErasure.hpp"

#include "Platform/SecureStore/SecureStoreStatus.hpp"

namespace tolva::LibraryErasure {

namespace fs = std::filesystem;

namespace {

void removePath(const fs::path& path, ErasureReport& report) {
  if (path.empty()) return;
  std::error_code error;
  fs::remove_all(path, error);  // does not follow links
  if (error || fs::symlink_status(path, error).type() != fs::file_type::not_found) report.notRemoved.push_back(path);
}

}  // namespace

ErasureReport eraseLibrary(const LibraryPlaces& places, PlatformSecureStore::SecureStore& keys, bool includingPacks) {
  namespace status = PlatformSecureStore::SecureStoreStatus;
  ErasureReport report;
  for (const auto& key : places.keys) {
    const auto result = keys.remove(key);
    if (result != status::success && result != status::itemNotFound) report.keysNotRemoved.push_back(key);
  }
  if (!places.database.empty())
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      removePath(fs::path(places.database).concat(suffix), report);
  removePath(places.sealedSound, report);
  removePath(places.scratch, report);
  if (includingPacks) removePath(places.packs, report);
  return report;
}

}  // namespace tolva::LibraryErasure
