#pragma once
// Everything an open sync holds: the opened library's services, the backend
// and the sync pieces made over them. Copies share the same objects.
#include "AppServices/AppPaths.hpp"
#include "AppServices/AudioStore.hpp"
#include "Records/RecordsStore.hpp"
#include "SyncCoordination/SyncBackend.hpp"
#include "SyncCoordination/SyncSound.hpp"
#include "TolvaSync/DevicePairing.hpp"
#include "TolvaSync/SyncEngine.hpp"
#include "TolvaSync/TranscriptionArbiter.hpp"
#include "Vault/Vault.hpp"

#include <memory>

namespace tolva::SyncCoordination {

// The library the application has opened.
struct OpenedLibrary {
  AppServices::AppPaths paths;
  std::shared_ptr<Vault::Vault> vault;
  std::shared_ptr<Records::RecordsStore> records;
  std::shared_ptr<AppServices::AudioStore> audio;
};

struct SyncParts {
  std::shared_ptr<Records::RecordsStore> store;
  std::shared_ptr<Vault::Vault> vault;
  std::shared_ptr<AppServices::AudioStore> audio;
  AppServices::AppPaths paths;
  SyncBackend backend;
  std::shared_ptr<TolvaSync::SyncEngine> engine;
  std::shared_ptr<SyncSound> sound;
  std::shared_ptr<TolvaSync::DevicePairing> pairing;
  std::shared_ptr<TolvaSync::TranscriptionArbiter> arbiter;
};

}  // namespace tolva::SyncCoordination
