#include "SettingsUI/DeleteEverythingView/ThisDeviceErasure.hpp"

namespace tolva::SettingsUI {

std::optional<SyncFailure> eraseThisDevice(const LibraryErasure::LibraryPlaces& places,
                                           PlatformSecureStore::SecureStore& keys, bool includingPacks) {
  if (LibraryErasure::eraseLibrary(places, keys, includingPacks).complete()) return std::nullopt;
  return SyncFailure::failed;
}

}  // namespace tolva::SettingsUI
