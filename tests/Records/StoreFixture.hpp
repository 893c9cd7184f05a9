#pragma once
// A store over an in-memory library with an unlocked vault, and the few
// helpers that put rows where a test needs them.
#include "Records/RecordsStore.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "Vault/InMemoryKeyStore.hpp"
#include "Vault/VaultError.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tolva::Records::Testing {

using TolvaCore::Date;
using TolvaCore::Uuid;

// Checks that `action` throws exactly `expected` (same type, equal value).
template <class Error, class Action>
::testing::AssertionResult throwsError(Action&& action, const Error& expected) {
  try {
    action();
  } catch (const Error& error) {
    if (error == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "threw " << error.what() << " other than expected " << expected.what();
  } catch (const std::exception& error) {
    return ::testing::AssertionFailure() << "threw another error: " << error.what();
  }
  return ::testing::AssertionFailure() << "did not throw " << expected.what();
}

inline std::shared_ptr<Vault::Vault> unlockedVault() {
  auto vault = std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
  vault->createMasterKey();
  return vault;
}

inline Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline TolvaCore::RecordingManifest manifestWith(const std::vector<std::string>& fileNames) {
  std::vector<TolvaCore::RecordingSegment> segments;
  for (std::size_t i = 0; i < fileNames.size(); ++i)
    segments.push_back({fileNames[i], static_cast<TolvaCore::Ticks>(i) * 48'000, 48'000, 48'000, 48'000});
  return TolvaCore::RecordingManifest::singleTrack(TolvaCore::RecordingSource::recordedInApp, segments, {}, {},
                                                   std::nullopt, false, Date{0});
}

class StoreTest : public ::testing::Test {
 protected:
  std::shared_ptr<Vault::Vault> vault = unlockedVault();
  std::unique_ptr<RecordsStore> store = RecordsStore::inMemory(vault);

  Folder makeFolder(TolvaCore::FolderKind kind = TolvaCore::FolderKind::patient, Date createdAt = Date{1000},
                    RetentionSettings retention = {}, Uuid id = Uuid::random()) {
    return store->createFolder(kind, "P-1", "Folder", "he", retention, std::nullopt, "", id, createdAt);
  }

  Session makeSession(const Uuid& folderID, Date start = Date{2000}, bool clinical = false,
                      Uuid id = Uuid::random()) {
    return store->createSession(folderID, start, TolvaCore::RecordingMode::session, std::nullopt, "he", "Session",
                                clinical, std::nullopt, id, Date{3000});
  }

  // Stores `plaintext` sealed as the session's artifact of `kind`, as the
  // job's savers do.
  void putArtifact(const Uuid& sessionID, ArtifactKind kind, const Bytes& plaintext) {
    const auto key = store->sessionKey(sessionID);
    store->write([&](Database& database) {
      const auto box = vault->seal(plaintext, key, RecordsStore::sealContext(RecordsStore::artifactContext(sessionID, kind)));
      database.execute("INSERT OR REPLACE INTO artifact (session_id, kind, saved_at, payload) VALUES (?, ?, 0, ?)",
                       {sessionID, TolvaCore::rawValue(kind), box});
    });
  }

  void putManifest(const Uuid& sessionID, const std::vector<std::string>& fileNames) {
    putArtifact(sessionID, ArtifactKind::manifest, RecordsStore::encodePayload(manifestWith(fileNames)));
  }

  std::int64_t count(const std::string& sql, const SqlArguments& arguments = {}) {
    return store->read([&](Database& database) { return database.queryOne(sql, arguments)->integer(std::string("n")); });
  }

  void setSyncState(std::string_view key, bool present) {
    store->write([&](Database& database) {
      if (present)
        database.execute("INSERT OR REPLACE INTO sync_state (key, value) VALUES (?, x'01')", {key});
      else
        database.execute("DELETE FROM sync_state WHERE key = ?", {key});
    });
  }
};

}  // namespace tolva::Records::Testing
