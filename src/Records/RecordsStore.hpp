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
#include "Records/JobResumePoint.hpp"
#include "Records/Edits/DivisionResult.hpp"
#include "Records/Edits/DivisionUndo.hpp"
#include "Records/Edits/ReviewedTranscript.hpp"
#include "Records/Edits/TranscriptEdit.hpp"
#include "Records/SessionDetails.hpp"
#include "TolvaCore/ChunkPlan.hpp"
#include "TolvaCore/ChunkResult.hpp"
#include "TolvaCore/ConditioningPlan.hpp"
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "TolvaCore/SpeechRegion.hpp"
#include "TolvaCore/TriageReport.hpp"
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RetentionDefaults.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "Vault/Vault.hpp"
#include "Records/NewerVersionHoldings.hpp"
#include "Records/OutgoingPayload.hpp"
#include "Records/PendingSyncChange.hpp"
#include "Records/SealedSyncRecord.hpp"
#include "Records/SoundPart.hpp"
#include "Records/SoundSettings.hpp"
#include "Records/SoundState.hpp"
#include "Records/SyncDevice.hpp"
#include "Records/SyncPayloads/SoundPartPayload.hpp"
#include "Records/UnlistedSound.hpp"
#include "Vault/LibraryKey.hpp"
#include "Vault/RecordKey.hpp"
#include "Records/Applied.hpp"
#include "Records/ApplyPass.hpp"
#include "Records/EditConflict.hpp"
#include "Records/SyncApplyOutcome.hpp"
#include "Records/SyncItem.hpp"
#include "Records/TranscriptExpectation.hpp"
#include "Records/SyncPayloads/EditSyncPayload.hpp"
#include "Records/SyncPayloads/FolderSyncPayload.hpp"
#include "Records/SyncPayloads/LogEntrySyncPayload.hpp"
#include "Records/SyncPayloads/ProfileSyncPayload.hpp"
#include "Records/SyncPayloads/RecordingSyncPayload.hpp"
#include "Records/SyncPayloads/TombstoneSyncPayload.hpp"
#include "Records/SyncPayloads/TranscriptSyncPayload.hpp"

#include <set>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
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
  // Whether anything sealed under the vault's keys is stored (a folder, a
  // session, the owner profile, an audit entry or a sync record), so that
  // replacing the master key would make it unreadable. Needs no key.
  bool holdsSealedRecords();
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
  // had any or had names skipped.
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
  // paths (each relative, of plain components); any other name is left out
  // and counted in skippedNames, so nothing outside the session's folders is
  // named and the session can still be deleted.
  SessionFiles collectSessionFiles(Database& database, const TolvaCore::Uuid& sessionID,
                                   const Vault::SessionKey& key) const;
  // Deletes the session row (its dependents go by cascade) and answers its files.
  SessionFiles removeSession(Database& database, const TolvaCore::Uuid& sessionID) const;
  // Removes every artifact but the transcript and the division undo record,
  // the chunk results, stored files and sound parts, marks the sound gone
  // unless it is in the cloud, and reseals what is kept (those two artifacts
  // and the edits) from `oldKey` to `newKey`. The session row's key and
  // details are the caller's.
  void dropSoundKeepingText(Database& database, const TolvaCore::Uuid& sessionID, const Vault::SessionKey& oldKey,
                            const Vault::SessionKey& newKey) const;

  // The contexts the library's sealed columns are sealed under.
  static std::vector<std::string> artifactContext(const TolvaCore::Uuid& sessionID, ArtifactKind kind);
  static std::vector<std::string> sessionDetailsContext(const TolvaCore::Uuid& sessionID);
  static std::vector<std::string> folderDetailsContext(const TolvaCore::Uuid& folderID);
  static std::vector<std::string> editContext(const TolvaCore::Uuid& sessionID, const TolvaCore::Uuid& editID,
                                              std::int64_t sequence);
  static std::vector<std::string> auditContext(const TolvaCore::Uuid& entryID);

  // --- processing state ----------------------------------------------------
  // Every saver is one write transaction that also raises the session's stage
  // to the one its artifact completes; readers answer none when the session
  // has no artifact of that kind. A per-track result of the microphone track
  // lives under the "microphone." kind, of the system track or of no track
  // under the plain kind. RecordsError::sessionNotFound for an unknown session.

  // Takes the session back so that `target` and every later stage are done
  // again: deletes what they produced (never the manifest or the division
  // undo record) and lowers the stage to the one before `target`.
  void resetStage(TolvaCore::JobStage target, const TolvaCore::Uuid& sessionID);
  // Wraps the same session key under the target folder's key.
  // RecordsError::folderNotFound for a missing target; no audit entry.
  Session moveSession(const TolvaCore::Uuid& sessionID, const TolvaCore::Uuid& folderID);

  // Stores the manifest and the duration it gives.
  void setDuration(const TolvaCore::RecordingManifest& manifest, const TolvaCore::Uuid& sessionID);
  std::optional<TolvaCore::RecordingManifest> manifest(const TolvaCore::Uuid& sessionID);
  void saveTriage(const TolvaCore::TriageReport& report, std::optional<TolvaCore::RecordingTrackRole> track,
                  const TolvaCore::Uuid& sessionID);
  std::optional<TolvaCore::TriageReport> triage(std::optional<TolvaCore::RecordingTrackRole> track,
                                                const TolvaCore::Uuid& sessionID);
  void saveConditioningPlan(const TolvaCore::ConditioningPlan& plan, std::optional<TolvaCore::RecordingTrackRole> track,
                            const TolvaCore::Uuid& sessionID);
  std::optional<TolvaCore::ConditioningPlan> conditioningPlan(std::optional<TolvaCore::RecordingTrackRole> track,
                                                              const TolvaCore::Uuid& sessionID);
  // The three results of speech detection, all or none.
  void saveSpeech(const std::vector<TolvaCore::SpeechRegion>& strict,
                  const std::vector<TolvaCore::SpeechRegion>& permissive, const TolvaCore::FrameFeatures& features,
                  std::optional<TolvaCore::RecordingTrackRole> track, const TolvaCore::Uuid& sessionID);
  std::optional<std::vector<TolvaCore::SpeechRegion>> speechRegions(bool permissive,
                                                                    std::optional<TolvaCore::RecordingTrackRole> track,
                                                                    const TolvaCore::Uuid& sessionID);
  std::optional<TolvaCore::FrameFeatures> frameFeatures(std::optional<TolvaCore::RecordingTrackRole> track,
                                                        const TolvaCore::Uuid& sessionID);
  void saveDiarization(const TolvaCore::Diarization& diarization, std::optional<TolvaCore::RecordingTrackRole> track,
                       const TolvaCore::Uuid& sessionID);
  std::optional<TolvaCore::Diarization> diarization(std::optional<TolvaCore::RecordingTrackRole> track,
                                                    const TolvaCore::Uuid& sessionID);
  // Stores the track's chunk plan and deletes the chunk results it makes
  // stale: that track's, or every one without a track.
  void clearChunkResults(const TolvaCore::ChunkPlan& plan, std::optional<TolvaCore::RecordingTrackRole> track,
                         const TolvaCore::Uuid& sessionID);
  std::optional<TolvaCore::ChunkPlan> chunkPlan(std::optional<TolvaCore::RecordingTrackRole> track,
                                                const TolvaCore::Uuid& sessionID);
  // Stores the transcript with an aiDraftProduced entry dated at its creation.
  void saveMachineTranscript(const TolvaCore::MachineTranscript& transcript, const TolvaCore::Uuid& sessionID);
  std::optional<TolvaCore::MachineTranscript> machineTranscript(const TolvaCore::Uuid& sessionID);

  // A microphone chunk i is stored at index -(i + 1), any other at i.
  static std::int64_t storedChunkIndex(const TolvaCore::ChunkResult& result);
  void saveChunkResult(const TolvaCore::ChunkResult& result, const TolvaCore::Uuid& sessionID);
  // The system track's (or track-less) results by index, then the
  // microphone's by index. One unreadable result fails the whole list.
  std::vector<TolvaCore::ChunkResult> chunkResults(const TolvaCore::Uuid& sessionID);

  // Where the session's job goes on, worked out from what is stored.
  // RecordsError::sessionNotFound also for a stored stage that names none.
  JobResumePoint resumePoint(const TolvaCore::Uuid& sessionID);
  // Every session this device still has to transcribe, oldest start first;
  // one failing session fails the list.
  std::vector<JobResumePoint> unfinishedJobs();

  // In the caller's write transaction: the stage becomes the larger of the
  // stored one and `stage`; an unknown session changes nothing.
  void raiseStage(Database& database, const TolvaCore::Uuid& sessionID, TolvaCore::JobStage stage) const;
  // Seals `plaintext` as the session's artifact of `kind` saved at `savedAt`,
  // replacing any earlier one; raises no stage.
  void insertArtifact(Database& database, const TolvaCore::Uuid& sessionID, ArtifactKind kind, const Bytes& plaintext,
                      const Vault::SessionKey& key, TolvaCore::Date savedAt) const;
  // The saver's step: looks the key up, stores the artifact now and raises
  // the stage to the one `kind` completes.
  void storeArtifact(Database& database, const TolvaCore::Uuid& sessionID, ArtifactKind kind,
                     const Bytes& plaintext) const;
  JobResumePoint resumePoint(Database& database, const TolvaCore::Uuid& sessionID) const;

  // --- sync state and switches ----------------------------------------------
  // Sync is on while the state holds "enabled"; the change-tracking triggers
  // then queue every local change. Each switch is one write transaction.

  // This device's id. RecordsError::unreadableRecord when none is stored.
  TolvaCore::Uuid deviceID();
  bool isSyncEnabled();
  // Stores the record key (sealed with the device key), turns sync on and
  // queues every item; joining leaves the cloud's owner profile in place.
  // VaultError::locked while locked, and then nothing is stored.
  void enableSync(const Vault::LibraryKey& libraryKey, TolvaCore::Date date, bool joining);
  // Forgets all sync bookkeeping and turns sync off; this device's id and the
  // zone-deleted mark stay, sound only in the cloud stays marked so.
  void resetSync();
  // Everything counts as unknown to the cloud and is queued again, sound
  // included. SyncError::notEnabled while sync is off.
  void forgetCloudState(TolvaCore::Date date);
  // Empties the library and gives this device a new id; touches no file.
  void eraseLibrary();
  // The reset, then every folder and session goes (the owner profile and the
  // library-wide log entries stay). Answers the files to remove.
  std::vector<SessionFiles> deleteAllFolders();
  std::optional<Bytes> engineState();
  void saveEngineState(const std::optional<Bytes>& state);  // none deletes
  std::optional<Bytes> accountFingerprint();
  void saveAccountFingerprint(const std::optional<Bytes>& fingerprint);
  // None when unset or unreadable.
  std::optional<TolvaCore::Date> zoneDeletedAt();
  void setZoneDeleted(const std::optional<TolvaCore::Date>& date);

  // --- pending changes and sync records --------------------------------------

  // Queues whether or not sync is on; a later change of an item replaces its row.
  void queueChange(const SyncItem& item, PendingSyncChange::Change change, TolvaCore::Date date);
  std::int64_t pendingChangeCount();
  // Send order: by type priority, then oldest first, then item id. Rows this
  // build cannot name are skipped and stay.
  std::vector<PendingSyncChange> pendingChanges(std::optional<std::int64_t> limit);
  NewerVersionHoldings newerVersionHoldings();
  // Bytes of confirmed records and of sound parts in the cloud; 0 while sync is off.
  std::int64_t cloudByteCounts();
  std::set<TolvaCore::Uuid> tombstoneIDs();
  // Unknown stored text reads as here. RecordsError::sessionNotFound.
  SoundState soundState(const TolvaCore::Uuid& sessionID);
  void setSoundState(SoundState state, const TolvaCore::Uuid& sessionID);
  std::optional<TolvaCore::Uuid> originDevice(const TolvaCore::Uuid& sessionID);

  // --- devices and sound settings ---------------------------------------------
  // The device list is sealed with this device's key: readable only here and
  // only while unlocked (VaultError::locked otherwise).

  // In name order; empty, without touching the vault, when none is stored.
  std::vector<SyncDevice> syncDevices();
  // Replaces this device's entry (seen at `date`) and, while sync is on,
  // queues it. RecordsError::unreadableRecord without a device id.
  void updateThisDevice(std::string name, std::string kind, SyncDeviceTier tier, TolvaCore::Date date);
  // Refreshes this device's lastSeen once `minimumInterval` seconds have
  // passed; nothing when it has no entry.
  void markDeviceSeen(TolvaCore::Date date, double minimumInterval);
  // The defaults when none are stored or they do not read.
  SoundSettings soundSettings();
  // A changed transcribesArrivals is mirrored into this device's entry and,
  // while sync is on, queued.
  void saveSoundSettings(const SoundSettings& settings, TolvaCore::Date date);

  // --- sound placement --------------------------------------------------------
  // The store never touches a sound file: the sound transfer moves them and
  // reports here.

  // Sessions recorded here with complete sound not yet split into parts; empty
  // while sync is off. RecordsError::unreadableRecord for a manifest that does not read.
  std::vector<UnlistedSound> unlistedSounds();
  // Lists parts for upload (a part already listed stays as it is); the session
  // waits to send. SyncError::notEnabled, RecordsError::sessionNotFound.
  void recordSoundPart(const TolvaCore::Uuid& sessionID, const std::vector<SoundPart>& parts, TolvaCore::Date date);
  std::vector<SoundPartStatus> soundParts(const TolvaCore::Uuid& sessionID);
  // Oldest recording first.
  std::vector<SoundPartStatus> soundPartsToUpload();
  // Newest recording first; with the flag only sessions taken on for
  // transcription here that still lack their transcript.
  std::vector<SoundPartStatus> soundPartsToFetch(bool onlyForTranscriptionHere);
  // Drops every part of sessions with unsent parts (cloud copies are queued
  // for removal) and marks their sound here.
  void discardUnsentSoundParts(TolvaCore::Date date);
  // The given waiting sessions become sending; any other sending one waits again.
  void markSending(const std::set<TolvaCore::Uuid>& sessionIDs);
  void markSoundPartInCloud(const std::string& recordName, TolvaCore::Date date);
  void markSoundPartFetched(const std::string& recordName, TolvaCore::Date date);
  void markSoundPartGone(const std::string& recordName);
  std::vector<std::string> soundRemovals();
  void forgetSoundRemoval(const std::vector<std::string>& recordNames);
  std::vector<SoundSummary> soundSummaries();
  std::optional<SoundSummary> soundSummary(const TolvaCore::Uuid& sessionID);
  // Recordings whose record or sound has not reached the cloud. SyncError::notEnabled
  // when sync is on without a record key.
  std::int64_t recordingsOnThisDeviceOnly();
  void markSoundUsed(const TolvaCore::Uuid& sessionID, TolvaCore::Date date);
  // Other devices' sound held here, safe in the cloud and unused since
  // `cutoff`, least recently used first; stamps first use for sound never
  // used. RecordsError::unreadableRecord for a part name that is not one
  // plain file name.
  std::vector<ReleasableSound> releasableSounds(TolvaCore::Date cutoff, TolvaCore::Date now);
  // True when the session still qualifies and is now marked released; the
  // caller then deletes its part files.
  bool releaseLocalSound(const TolvaCore::Uuid& sessionID, TolvaCore::Date cutoff);

  // --- outgoing records -------------------------------------------------------

  // The next batch: at most `maxRecords` saves and deletes, and no further
  // record once the sealed payloads reach `maxBytes` (a first record larger
  // than that still goes). Empty while sync is off. SyncError::notEnabled
  // without a record key, SyncError::libraryKeyMissing when a folder's key
  // must be wrapped and `libraryKey` has none. On any error nothing changes.
  SyncBatch outgoingBatch(std::int64_t maxRecords, std::int64_t maxBytes, const LibraryKeyProvider& libraryKey);
  // Records what the cloud stored and deleted and removes the pending
  // changes the sent records cover.
  void acknowledgeSent(const std::vector<SealedSyncRecord>& saved, const std::vector<SyncRecordReference>& deleted,
                       TolvaCore::Date now);

  // --- sync procedures inside the caller's access ------------------------------

  std::optional<Bytes> stateValue(Database& database, std::string_view key) const;
  void setStateValue(Database& database, std::string_view key, const std::optional<Bytes>& value) const;
  TolvaCore::Uuid deviceID(Database& database) const;
  bool isSyncEnabled(Database& database) const;
  // SyncError::notEnabled when none is stored.
  Vault::RecordKey storedRecordKey(Database& database) const;
  void queueEverything(Database& database, TolvaCore::Date date) const;
  void queueChange(Database& database, const SyncItem& item, PendingSyncChange::Change change,
                   TolvaCore::Date date) const;
  void unqueueChange(Database& database, const SyncItem& item) const;
  bool itemExists(Database& database, const SyncItem& item) const;
  std::vector<PendingSyncChange> pendingChanges(Database& database, std::optional<std::int64_t> limit) const;
  // Upserts the record's row; a missing item id or system fields keep the stored ones.
  void saveRecordState(Database& database, const SealedSyncRecord& record, const std::optional<TolvaCore::Uuid>& item,
                       bool held) const;
  bool isTombstoned(Database& database, const std::optional<TolvaCore::Uuid>& id) const;
  std::vector<SyncDevice> readDevices(Database& database) const;
  void writeDevices(Database& database, const std::vector<SyncDevice>& devices) const;
  // None when the session has no parts.
  std::optional<std::vector<SoundPartPayload>> soundPartPayloads(Database& database,
                                                                 const TolvaCore::Uuid& sessionID) const;
  // None when the item is gone or must not be sent.
  std::optional<OutgoingPayload> outgoingPayload(Database& database, const PendingSyncChange& change,
                                                 const TolvaCore::Uuid& thisDevice,
                                                 const LibraryKeyProvider& libraryKey) const;
  // The opened bytes of an artifact, or none.
  std::optional<Bytes> openedArtifact(Database& database, ArtifactKind kind, const TolvaCore::Uuid& sessionID,
                                      const Vault::SessionKey& key) const;
  // The cloud name of a session's sound part.
  static std::string soundPartRecordName(const Vault::RecordKey& key, const TolvaCore::Uuid& sessionID,
                                         std::int64_t index);
  // The reset's statements, also the start of deleteAllFolders.
  void resetSyncSteps(Database& database) const;

  // --- transcript edits and speaker division --------------------------------
  // The edit log is append-only; undoing is a further revert edit. Each
  // operation is one read access or one write transaction.
  // RecordsError::sessionNotFound for an unknown session.

  std::vector<TranscriptEdit> edits(const TolvaCore::Uuid& sessionID);
  // Appends the edit at the next sequence number with its anchor.
  // RecordsError::noTranscript without a machine transcript;
  // RecordsError::editNotApplicable, writing nothing, when the edit does not
  // apply or would leave an earlier edit unapplied.
  TranscriptEdit appendEdit(const EditAction& action, const TolvaCore::Uuid& sessionID, TolvaCore::Date date);
  // None without a machine transcript.
  std::optional<ReviewedTranscript> reviewedTranscript(const TolvaCore::Uuid& sessionID);
  // Empty without a machine transcript.
  std::set<TolvaCore::Uuid> editedMachineSegmentIDs(const TolvaCore::Uuid& sessionID);
  // Reverts every live text, split, merge and verification edit, one
  // transaction each; the first refusal ends it, keeping those appended.
  std::int64_t revertTextEdits(const TolvaCore::Uuid& sessionID);

  // Undoes an unfinished earlier division, keeps the undo record, reverts the
  // speaker edits, empties the labels and sets the new participant count.
  // Answers the machine segments whose text the reviewer touched.
  // RecordsError::noTranscript; RecordsError::editNotApplicable when a
  // speaker edit cannot be reverted.
  std::set<TolvaCore::Uuid> beginDivision(const TolvaCore::Uuid& sessionID, std::int64_t declaredParticipants,
                                          TolvaCore::Date date);
  // Stores the division's results and makes the session ready for review.
  // RecordsError::divisionNotBegun.
  void applyDivision(const TolvaCore::Uuid& sessionID, const DivisionResult& result);
  // Whether a begun division was undone.
  bool undoDivision(const TolvaCore::Uuid& sessionID, TolvaCore::Date date);
  // Sessions with a begun division, oldest begun first.
  std::vector<TolvaCore::Uuid> divisionUndoSessions();

  std::vector<TranscriptEdit> readEdits(Database& database, const TolvaCore::Uuid& sessionID,
                                        const Vault::SessionKey& key) const;
  TranscriptEdit insertEdit(Database& database, const EditAction& action, const TolvaCore::Uuid& sessionID,
                            const Vault::SessionKey& key, TolvaCore::Date date) const;
  // The actions of the log's applied setSpeaker and joinSpeaker edits, in log order.
  static std::vector<EditAction> speakerEditsInForce(const std::vector<TranscriptEdit>& log,
                                                     const TolvaCore::MachineTranscript& machine);
  SessionDetails readSessionDetails(Database& database, const TolvaCore::Uuid& sessionID,
                                    const Vault::SessionKey& key) const;
  void writeSessionDetails(Database& database, const TolvaCore::Uuid& sessionID, const Vault::SessionKey& key,
                           const SessionDetails& details) const;
  bool hasDivisionUndo(Database& database, const TolvaCore::Uuid& sessionID) const;
  void deleteDivisionUndo(Database& database, const TolvaCore::Uuid& sessionID) const;
  // Puts a begun division back; false when there is none.
  bool restoreDivision(Database& database, const TolvaCore::Uuid& sessionID, const Vault::SessionKey& key,
                       TolvaCore::Date date) const;

  // --- applying incoming records --------------------------------------------
  // One apply pass is one write transaction with the applying mark set, so
  // nothing it writes is queued again. Each record runs inside its own
  // savepoint: a failure the pass absorbs (an unopenable or unreadable
  // record) undoes all of that record and holds it for a later pass.

  // Applies fetched records (in type priority order), then the cloud's
  // deletions, then retries held records until a round applies none, then
  // renumbers merged edit logs. SyncError::notEnabled while sync is off or
  // without a record key; any failure not absorbed undoes the whole pass.
  SyncApplyOutcome applyIncoming(const std::vector<SealedSyncRecord>& records,
                                 const std::vector<SyncRecordReference>& deletions,
                                 const LibraryKeyProvider& libraryKey);
  // Holds every record for the next pass (after a pass failed).
  void saveRecordStates(const std::vector<SealedSyncRecord>& records);

  // present, here, or waiting for the device expected to transcribe it.
  // RecordsError::sessionNotFound.
  TranscriptExpectation transcriptExpectation(const TolvaCore::Uuid& sessionID);
  // Takes an arrived recording on here; stays on this device. RecordsError::sessionNotFound.
  void transcribeHere(const TolvaCore::Uuid& sessionID);
  // Arrived recordings with listed sound that nobody here took on yet, oldest start first.
  std::vector<TolvaCore::Uuid> arrivalsAwaitingTranscript();

  // Segments whose text edits from two devices cover one another, in the
  // order of their first text edit; empty without a machine transcript.
  std::vector<EditConflict> editConflicts(const TolvaCore::Uuid& sessionID);
  std::optional<Bytes> reviewNotes();
  // Stores nothing while sync is off; none deletes.
  void saveReviewNotes(const std::optional<Bytes>& notes);

  // The pass's steps, inside its transaction.
  bool applyRecord(Database& database, const SealedSyncRecord& record, ApplyPass& pass) const;
  std::vector<SealedSyncRecord> heldRecords(Database& database) const;
  // Applied::outdated when the local pending save wins; else removes it and answers none.
  std::optional<Applied> localChangeWins(Database& database, const SyncItem& item, TolvaCore::Date modifiedAt,
                                         const TolvaCore::Uuid& modifiedBy, const ApplyPass& pass) const;
  Applied applyFolder(Database& database, const FolderSyncPayload& payload, ApplyPass& pass) const;
  Applied applyEdit(Database& database, const EditSyncPayload& payload, ApplyPass& pass) const;
  void renumberEdits(Database& database, const TolvaCore::Uuid& sessionID) const;
  Applied applyLogEntry(Database& database, const LogEntrySyncPayload& payload) const;
  Applied applyProfile(Database& database, const ProfileSyncPayload& payload, ApplyPass& pass) const;
  Applied applyDevice(Database& database, const SyncDevice& device, ApplyPass& pass) const;
  void applySoundParts(Database& database, const TolvaCore::Uuid& sessionID,
                       const std::optional<std::vector<SoundPartPayload>>& parts, const ApplyPass& pass) const;
  Applied applyRecording(Database& database, const RecordingSyncPayload& payload, ApplyPass& pass) const;
  Applied applyTranscript(Database& database, const TranscriptSyncPayload& payload, ApplyPass& pass) const;
  SessionFiles applyDestroyedAudio(Database& database, const TolvaCore::Uuid& sessionID,
                                   const Vault::SessionKey& newKey, const Bytes& newWrappedKey) const;
  void applyDeletion(Database& database, const SyncRecordReference& deletion, ApplyPass& pass) const;
  Applied applyTombstone(Database& database, const TombstoneSyncPayload& payload, ApplyPass& pass) const;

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
