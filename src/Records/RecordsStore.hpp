#pragma once
#include "Records/ArtifactKind.hpp"
#include "Records/AuditEntry.hpp"
#include "Records/AuditScope.hpp"
#include "Records/Database.hpp"
#include "Records/Folder.hpp"
#include "Records/FolderSummary.hpp"
#include "Records/OwnerProfile.hpp"
#include "Records/RecordsError.hpp"
#include "Records/RetentionDue.hpp"
#include "Records/Session.hpp"
#include "Records/SessionFiles.hpp"
#include "Records/StoredFile.hpp"
#include "Records/TrackPayload.hpp"
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RetentionDefaults.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "Vault/Vault.hpp"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolva::Records {

// The library database: folders, sessions, their processing results, files,
// the owner profile, the audit log and the sync bookkeeping, in one SQLite
// file whose sensitive columns are sealed with keys of the vault.
//
// Threads: every public operation runs on the store's one serial queue and
// blocks its caller until it is done, so operations never interleave. A read
// runs in one read access, a write in one transaction that commits at its end
// and rolls back on any failure; a value built by a write is handed back only
// after the commit. Safe from any thread except the queue's own (an operation
// must not call another public operation: it would wait for itself).
//
// Errors: RecordsError for missing and unreadable records and for failed
// statements; the vault's VaultError (VaultError::locked while the vault is
// locked) passes through unchanged.
//
// The store never deletes a file: destructive operations answer SessionFiles
// for the caller to remove.
class RecordsStore {
 public:
  static constexpr std::string_view fileName = "records.sqlite";
  // Leads the associated data of every sealed column; never change it.
  static constexpr std::string_view contextLabel = "Tolva.Records.v1";
  // The purpose word of the store's device key.
  static constexpr std::string_view devicePurpose = "records";

  // Folder keys unwrapped during one operation; never kept past it.
  using FolderKeyCache = std::unordered_map<TolvaCore::Uuid, Vault::FolderKey>;

  // Opens or creates the library in `directory` (made 0700 with its missing
  // parents, excluded from backups) as "records.sqlite" (0600, excluded from
  // backups) and brings its schema to the last migration. Throws the
  // file-system error, RecordsError::database, or Vault::VaultError::io when
  // the backup mark cannot be set; no store then.
  RecordsStore(std::filesystem::path directory, std::shared_ptr<const Vault::Vault> vault);
  // The same store over a private in-memory database (tests).
  static std::unique_ptr<RecordsStore> inMemory(std::shared_ptr<const Vault::Vault> vault);
  ~RecordsStore();
  RecordsStore(const RecordsStore&) = delete;
  RecordsStore& operator=(const RecordsStore&) = delete;

  // The folder that holds the file; none for the in-memory store.
  const std::optional<std::filesystem::path>& directory() const { return directory_; }
  const Vault::Vault& vault() const { return *vault_; }

  // --- folders -------------------------------------------------------------

  // Stores a new folder with a new random key, kept only wrapped. The
  // database's error for an id already in use.
  Folder createFolder(TolvaCore::FolderKind kind, std::string displayCode, std::string name,
                      TolvaCore::LanguageCode defaultLanguage, RetentionSettings retention,
                      std::optional<TolvaCore::SessionType> sessionType, std::string notes, TolvaCore::Uuid id,
                      TolvaCore::Date createdAt);
  // None for an unknown id.
  std::optional<Folder> folder(const TolvaCore::Uuid& id);
  // Newest first; equal creation times in ascending id order. One unreadable
  // folder fails the whole list.
  std::vector<Folder> folders();
  // Rewrites only the details; kind and creation date stay as stored.
  // RecordsError::folderNotFound.
  void updateFolder(const Folder& folder);
  // Every folder in the order of folders(), with its session count and
  // greatest session date.
  std::vector<FolderSummary> folderSummaries();

  // --- sessions ------------------------------------------------------------

  // Stores a new session at stage recorded with its own new key, wrapped
  // under the folder's key. RecordsError::folderNotFound, checked before any
  // key is made.
  Session createSession(const TolvaCore::Uuid& folderID, TolvaCore::Date date, TolvaCore::RecordingMode mode,
                        std::optional<TolvaCore::SessionType> sessionType, TolvaCore::LanguageCode language,
                        std::string title, bool isClinicalMaterial, std::optional<std::int64_t> declaredParticipants,
                        TolvaCore::Uuid id, TolvaCore::Date createdAt);
  std::optional<Session> session(const TolvaCore::Uuid& id);
  // The folder's sessions, newest start first, equal starts in ascending id
  // order; empty for an unknown folder.
  std::vector<Session> sessions(const TolvaCore::Uuid& folderID);
  // Sessions ready for review and not verified, oldest start first.
  std::vector<Session> sessionsToReview();
  // Stores the start date and the detail fields; the stored folder, mode,
  // stage, duration, dates and failed attempts stay. RecordsError::sessionNotFound.
  void updateSession(const Session& session);
  void countFailedAttempt(const TolvaCore::Uuid& id);
  void clearFailedAttempts(const TolvaCore::Uuid& id);
  // Any stage, forwards or backwards; needs no key. RecordsError::sessionNotFound.
  void setStage(TolvaCore::JobStage stage, const TolvaCore::Uuid& id);
  // Sets the verification date and writes a transcriptVerified audit entry in
  // the same transaction.
  void verify(const TolvaCore::Uuid& id, TolvaCore::Date date);
  // Clears the verification date; needs no key and writes no audit entry.
  void unverify(const TolvaCore::Uuid& id);
  std::int64_t verifiedCount();
  // The session's key, for its sealed sound files.
  Vault::SessionKey sessionKey(const TolvaCore::Uuid& id);

  // --- session files -------------------------------------------------------

  // Registers a file with its path sealed under the session's key.
  // RecordsError::sessionNotFound.
  StoredFile addStoredFile(std::string relativePath, StoredFileKind kind, std::int64_t byteCount,
                           const TolvaCore::Uuid& sessionID);
  std::vector<StoredFile> listStoredFiles(const TolvaCore::Uuid& sessionID);
  // An unknown id is no error; needs no key.
  void removeStoredFile(const TolvaCore::Uuid& id);

  // --- owner profile -------------------------------------------------------

  // The saved profile, or OwnerProfile::empty() (the vault must be unlocked
  // either way: the device key is derived first).
  OwnerProfile ownerProfile();
  // Replaces the whole profile.
  void saveOwnerProfile(const OwnerProfile& profile);
  // True without a recorded review, else when the review months have passed.
  bool minimizationReviewDue(const TolvaCore::RetentionDefaults& defaults, TolvaCore::Date now,
                             const TolvaCore::Calendar& calendar);
  // Records the review date in the profile and writes a minimizationReviewed
  // audit entry without folder, in one transaction.
  void recordMinimizationReview(TolvaCore::Date date);

  // --- keeping periods -----------------------------------------------------

  // Verified sessions whose audio (still with its manifest) is due, earliest
  // due date first. Non-patient folders count only clinical material unless
  // they set their own audio days.
  std::vector<RetentionDue> retentionDue(const TolvaCore::RetentionDefaults& defaults, TolvaCore::Date now,
                                         const TolvaCore::Calendar& calendar);
  // Sessions with a machine transcript in folders whose newest session is
  // older than the transcript period: folders newest first, then sessions by
  // start. Non-patient folders count only clinical material.
  std::vector<RetentionDue> transcriptRetentionDue(const TolvaCore::RetentionDefaults& defaults,
                                                   TolvaCore::Date now, const TolvaCore::Calendar& calendar);

  // --- audit log and destructive operations --------------------------------

  // An entry with a session and no folder takes the session's folder
  // (RecordsError::sessionNotFound when there is none). Sealed under the
  // folder's key, or the device key without a folder.
  AuditEntry addAuditEntry(AuditKind kind, std::optional<TolvaCore::Uuid> folderID,
                           std::optional<TolvaCore::Uuid> sessionID, const AuditDetails& details,
                           TolvaCore::Date date);
  // Oldest first, equal dates in the order added; one unreadable entry fails
  // the whole list.
  std::vector<AuditEntry> auditEntries(const AuditScope& scope);
  // Deletes the session with everything of it and writes a sessionDeleted
  // entry. Answers its files for the caller to remove.
  SessionFiles deleteSession(const TolvaCore::Uuid& id, TolvaCore::Date date);
  // Deletes the folder, its sessions and its audit entries and writes one
  // library-wide folderDeleted entry. Answers the files of the sessions that
  // had any.
  std::vector<SessionFiles> deleteFolder(const TolvaCore::Uuid& id, TolvaCore::Date date);
  // Keeps the transcript, the division undo record, the details and the
  // edits, resealed under a new session key; removes every other artifact,
  // the chunk results, stored files and sound parts; writes an audioDestroyed
  // entry. Answers the files as they were before.
  SessionFiles destroyAudio(const TolvaCore::Uuid& id, TolvaCore::Date date);

  // --- sealing and payload coding ------------------------------------------

  // The associated data of a sealed column: the label and `parts` joined by "|".
  static Bytes sealContext(const std::vector<std::string>& parts);
  // Compact JSON, keys sorted, non-finite numbers as "+inf", "-inf", "nan".
  template <class T>
  static Bytes encodePayload(const T& value) {
    const std::string text = TolvaCore::dumpCompact(TolvaCore::encode(value));
    return Bytes(text.begin(), text.end());
  }
  // Any failure to read is RecordsError::unreadableRecord.
  template <class T>
  static T decodePayload(Vault::ByteView bytes) {
    try {
      return TolvaCore::decode<T>(
          TolvaCore::parseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    } catch (const std::exception&) {
      // Whatever made the document unreadable, the caller learns only that.
      throw RecordsError::unreadableRecord();
    }
  }
  // A per-track result: wrapped in a TrackPayload of version 2 with its
  // track, or bare without one.
  template <class T>
  static Bytes encodeTracked(const T& value, std::optional<TolvaCore::RecordingTrackRole> track) {
    if (!track) return encodePayload(value);
    return encodePayload(TrackPayload<T>{TrackPayload<T>::currentVersion, *track, value});
  }
  // Reads a wrapped or a bare result; the stored track is not compared with
  // any asked for. RecordsError::unreadableRecord for neither, or for a
  // wrapper newer than version 2.
  template <class T>
  static T decodeTracked(Vault::ByteView bytes) {
    std::optional<TrackPayload<T>> wrapped;
    try {
      wrapped = decodePayload<TrackPayload<T>>(bytes);
    } catch (const RecordsError&) {
      // Results saved before tracks were told apart are stored bare.
      return decodePayload<T>(bytes);
    }
    if (wrapped->payloadVersion > TrackPayload<T>::currentVersion) throw RecordsError::unreadableRecord();
    return std::move(wrapped->value);
  }
  // The binary form of frame features, with a two-byte track header when
  // they belong to a track.
  static Bytes encodeFrameFeatures(const TolvaCore::FrameFeatures& features,
                                   std::optional<TolvaCore::RecordingTrackRole> track);
  // RecordsError::unreadableRecord for a bad header or lengths.
  static TolvaCore::FrameFeatures decodeFrameFeatures(Vault::ByteView bytes);

  // Seals `value` as a payload under `key` and `context`, and back.
  template <class T, Vault::SealingKey K>
  Bytes sealPayload(const T& value, const K& key, const std::vector<std::string>& context) const {
    return vault_->seal(encodePayload(value), key, sealContext(context));
  }
  template <class T, Vault::SealingKey K>
  T openPayload(Vault::ByteView box, const K& key, const std::vector<std::string>& context) const {
    return decodePayload<T>(vault_->open(box, key, sealContext(context)));
  }

  // --- the queue -----------------------------------------------------------

  // Runs `body(database)` on the queue in one read access or write
  // transaction and answers its result after the commit.
  template <class Body>
  auto read(Body&& body) const {
    return onQueue(Database::Access::read, std::forward<Body>(body));
  }
  template <class Body>
  auto write(Body&& body) const {
    return onQueue(Database::Access::write, std::forward<Body>(body));
  }

  // --- procedures inside the caller's access --------------------------------

  // RecordsError::folderNotFound, checked before the vault is asked.
  Vault::FolderKey folderKey(Database& database, const TolvaCore::Uuid& folderID) const;
  Vault::FolderKey cachedFolderKey(Database& database, const TolvaCore::Uuid& folderID, FolderKeyCache& cache) const;
  Folder folderFromRow(const Row& row) const;
  std::optional<Folder> folder(Database& database, const TolvaCore::Uuid& id) const;
  std::vector<Folder> folders(Database& database) const;
  Session decodeSession(const Row& row, Database& database, FolderKeyCache& cache) const;
  // Reads no key, so works while locked. RecordsError::sessionNotFound.
  TolvaCore::Uuid sessionFolderID(Database& database, const TolvaCore::Uuid& sessionID) const;
  // "SELECT * FROM session WHERE " + condition, newest start first.
  std::vector<Session> sessionsMatching(Database& database, std::string_view condition,
                                        const SqlArguments& arguments) const;
  // The session's key unwrapped under its folder's. RecordsError::sessionNotFound.
  Vault::SessionKey lookUpSessionKey(Database& database, const TolvaCore::Uuid& sessionID) const;
  std::vector<StoredFile> storedFiles(Database& database, const TolvaCore::Uuid& sessionID,
                                      const Vault::SessionKey& key) const;
  OwnerProfile readOwnerProfile(Database& database) const;
  void writeOwnerProfile(Database& database, const OwnerProfile& profile) const;
  // Appends an entry under the sealing rule of the log; `folderID` is used as
  // given (RecordsError::folderNotFound when it names no folder).
  void appendAuditEntry(Database& database, const AuditEntry& entry) const;
  // The decoded artifact, or none when the session has none of that kind.
  template <class T>
  std::optional<T> readArtifact(Database& database, ArtifactKind kind, const TolvaCore::Uuid& sessionID,
                                const Vault::SessionKey& key) const {
    const auto row = database.queryOne("SELECT payload FROM artifact WHERE session_id = ? AND kind = ?",
                                       {sessionID, TolvaCore::rawValue(kind)});
    if (!row) return std::nullopt;
    return openPayload<T>(row->blob("payload"), key, artifactContext(sessionID, kind));
  }
  // The session's segment files (each a plain file name) and registered
  // paths (each relative, of plain components); RecordsError::unreadableRecord
  // for any other name, so nothing outside the session's folders is named.
  SessionFiles collectSessionFiles(Database& database, const TolvaCore::Uuid& sessionID,
                                   const Vault::SessionKey& key) const;
  // Deletes the session row (its dependents go by cascade) and answers its files.
  SessionFiles removeSession(Database& database, const TolvaCore::Uuid& sessionID) const;

  static std::vector<std::string> artifactContext(const TolvaCore::Uuid& sessionID, ArtifactKind kind);

 private:
  RecordsStore(std::optional<std::filesystem::path> directory, std::unique_ptr<Database> database,
               std::shared_ptr<const Vault::Vault> vault);

  template <class Body>
  auto onQueue(Database::Access access, Body&& body) const {
    if (queue_->isCurrent()) throw std::logic_error("a store operation called from the store's own queue");
    return queue_
        ->submit([&] { return database_->transaction(access, [&] { return body(*database_); }); })
        .get();
  }

  Vault::DeviceKey deviceKey() const { return vault_->deviceKey(devicePurpose); }
  void rewriteFailedAttempts(const TolvaCore::Uuid& id, bool clear);

  std::optional<std::filesystem::path> directory_;
  std::shared_ptr<const Vault::Vault> vault_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<TolvaCore::SerialExecutor> queue_;
};

}  // namespace tolva::Records
