#pragma once
// A store over an in-memory library with an unlocked vault, and the few
// helpers that put or read rows where a test needs them.
#include "Records/RecordsStore.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "Vault/InMemoryKeyStore.hpp"
#include "Vault/VaultError.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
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

// One device's library: its vault and its store.
struct Library {
  std::shared_ptr<Vault::Vault> vault = unlockedVault();
  std::unique_ptr<RecordsStore> store = RecordsStore::inMemory(vault);
  // Where this library's test clock starts; the made folders and sessions
  // are dated by it.
  double clockStart = 0;

  Date clockAt(double seconds) const { return Date{clockStart + seconds}; }

  Folder makeFolder(TolvaCore::FolderKind kind = TolvaCore::FolderKind::patient,
                    std::optional<Date> createdAt = std::nullopt, RetentionSettings retention = {},
                    Uuid id = Uuid::random()) {
    return store->createFolder(kind, "P-1", "Folder", "he", retention, std::nullopt, "", id,
                               createdAt.value_or(clockAt(1000)));
  }

  Session makeSession(const Uuid& folderID, std::optional<Date> start = std::nullopt, bool clinical = false,
                      Uuid id = Uuid::random()) {
    return store->createSession(folderID, start.value_or(clockAt(2000)), TolvaCore::RecordingMode::session,
                                std::nullopt, "he", "Session", clinical, std::nullopt, id, clockAt(3000));
  }

  std::int64_t count(std::string_view sql, const SqlArguments& arguments = {}) {
    return store->read([&](Database& database) { return database.queryOne(sql, arguments)->integer("n"); });
  }

  // (type, id, change, changed_at) of every pending row, in table order.
  std::vector<std::tuple<std::string, Uuid, std::string, double>> pendingRows() {
    return store->read([&](Database& database) {
      std::vector<std::tuple<std::string, Uuid, std::string, double>> rows;
      for (const auto& row : database.query("SELECT * FROM sync_pending ORDER BY record_type, item_id"))
        rows.emplace_back(row.text("record_type"), row.uuid("item_id"), row.text("change"), row.real("changed_at"));
      return rows;
    });
  }

  // As if everything queued had been sent.
  void clearPending() {
    store->write([](Database& database) { database.execute("DELETE FROM sync_pending"); });
  }
};

class StoreTest : public ::testing::Test, public Library {
 protected:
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
