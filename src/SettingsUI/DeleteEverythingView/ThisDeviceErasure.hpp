#pragma once
// Deleting the library on this device for the delete-everything screen: the
// keys in the Secret Service first, then the database, the sealed sound, the
// scratch files and, when the host asks, the language packs.
#include "LibraryErasure/LibraryErasure.hpp"
#include "SettingsUI/SyncWording.hpp"

#include <memory>
#include <optional>

namespace tolva::SettingsUI {

// Blocks; run it off the main thread. None when everything was removed,
// `failed` when a key or a file stayed behind (what could go, went).
std::optional<SyncFailure> eraseThisDevice(const LibraryErasure::LibraryPlaces& places,
                                           PlatformSecureStore::SecureStore& keys, bool includingPacks);

}  // namespace tolva::SettingsUI
