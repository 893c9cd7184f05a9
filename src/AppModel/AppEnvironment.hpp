#pragma once
#include "AppCore/ModelFiles.hpp"
#include "AppModel/LaunchHooks.hpp"
#include "AppServices/AppPaths.hpp"
#include "AppServices/AudioStore.hpp"
#include "AppServices/SessionService.hpp"
#include "Records/RecordsStore.hpp"
#include "Vault/KeyStore.hpp"
#include "Vault/Vault.hpp"

#include <memory>
#include <string>

namespace tolva::AppModel {

// Everything the application opens on disk before it can show the library.
// Copies share the vault, the record store and the pack library. Opening
// unlocks nothing: the vault starts locked.
struct AppEnvironment {
  AppServices::AppPaths paths;
  std::shared_ptr<Vault::Vault> vault;
  std::shared_ptr<Records::RecordsStore> records;
  AppServices::AudioStore audio;
  AppCore::ModelFiles models;  // the packs under "packs", shared files in "packs/shared"
  LaunchHooks hooks;

  // Makes the root, "records", "audio", "packs" and "scratch" (0700), empties
  // "scratch", makes the vault over `keyStore` and opens the library database
  // and the pack library (stamped with `systemBuild`). "recordings" and
  // "packs/shared" are not made. Throws the failing step's error (a folder's
  // file-system error, the record store's error); folders made before stay.
  static AppEnvironment open(const AppServices::AppPaths& paths, std::shared_ptr<Vault::KeyStore> keyStore,
                             const std::string& systemBuild, LaunchHooks hooks);

  // Erases the master key, then removes "records", "audio", "scratch" and
  // "recordings"; the root, "packs" and the preferences stay. Every failure
  // is ignored. The environment is unusable afterwards: open a new one.
  void eraseStoredLibrary() const noexcept;

  AppServices::SessionService sessions() const { return {records, audio, paths}; }
};

}  // namespace tolva::AppModel
