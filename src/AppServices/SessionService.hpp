#pragma once
#include "AppServices/AppPaths.hpp"
#include "AppServices/AudioStore.hpp"
#include "AppServices/DiagnosticEvent.hpp"
#include "AppServices/JobOptions.hpp"
#include "AppServices/NewSessionDetails.hpp"
#include "JobEngine/JobAudio.hpp"
#include "JobEngine/JobEngines.hpp"
#include "JobEngine/JobGate.hpp"
#include "JobEngine/JobRequest.hpp"
#include "JobEngine/TranscriptionJob.hpp"
#include "LanguagePacks/LanguagePack.hpp"
#include "Records/RecordsStore.hpp"
#include "TolvaCore/RecordingManifest.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace tolva::AppServices {

// Where finished recordings and imported files become sessions with sealed
// sound, and where the transcription job of a stored session is made.
//
// Holds no mutable state; copies share the record store, and any thread may
// call any operation (the database work runs on the record store's queue).
// Errors of the record store, the vault, the importer (ImportError) and the
// file system pass through unchanged.
class SessionService {
 public:
  // Takes the events of the service's work for the diagnostics log; the
  // application passes its log's recorder. An event never carries a name.
  using DiagnosticsRecorder = std::function<void(const DiagnosticEvent&)>;

  SessionService(std::shared_ptr<Records::RecordsStore> records, AudioStore audio, AppPaths paths,
                 JobEngine::JobAudio jobAudio = JobEngine::JobAudio::standard(),
                 DiagnosticsRecorder diagnostics = {});

  // Stores a finished recording: the session row at stage recorded, its
  // manifest and duration, then its segment files from `folder` sealed (each
  // leaves the folder once sealed). A failure after the row exists undoes
  // nothing: the row and what was done before it stay.
  Records::Session createSession(const NewSessionDetails& details, const TolvaCore::RecordingManifest& manifest,
                                 const std::filesystem::path& folder);

  // Imports a sound or movie file (never changed) into the session's
  // "incoming" scratch folder, stores its manifest and seals it, and writes
  // one importReminderShown audit entry. When making the folder, the import,
  // the manifest or the sealing fails, the session's folders and row go
  // before that step's error is passed on.
  Records::Session importFile(const std::filesystem::path& file, const NewSessionDetails& details);

  // Deletes the session and then its sound and scratch folders (a link in
  // them goes, never what it points to); when the deletion fails, the sealed
  // sound stays. File names of the session that would lead outside its
  // folders are never used: one unsafeFileNamesSkipped event counts them.
  void discardSession(const TolvaCore::Uuid& session);

  // The request for a stored session's job, its sound unsealed into scratch.
  // AppServicesError::sessionNotFound for a missing session or manifest,
  // before any sound is opened.
  JobEngine::JobRequest makeRequest(const TolvaCore::Uuid& session, const LanguagePacks::LanguagePack& pack,
                                    const JobOptions& options);
  // That request's job over a RecordsJobStore for the session; not started.
  std::unique_ptr<JobEngine::TranscriptionJob> makeJob(const TolvaCore::Uuid& session,
                                                       const LanguagePacks::LanguagePack& pack,
                                                       JobEngine::JobEngines engines,
                                                       std::shared_ptr<JobEngine::JobGate> gate,
                                                       const JobOptions& options);

  // Speaker re-division, dated now. Beginning answers the machine segments
  // whose text the reviewer had touched.
  std::set<TolvaCore::Uuid> beginDivision(const TolvaCore::Uuid& session, std::int64_t participants);
  void undoDivision(const TolvaCore::Uuid& session);
  // Undoes every begun division except those of `keeping`, oldest first; a
  // failure for one session, or of the listing, is skipped.
  void undoUnfinishedDivisions(const std::set<TolvaCore::Uuid>& keeping) noexcept;

  // After every job: the scratch folder goes, and a failed job counts one
  // more failed attempt (a failure to count is ignored).
  void finishJob(const TolvaCore::Uuid& session, bool failed) noexcept;

 private:
  Records::Session makeSessionRow(const NewSessionDetails& details);
  Records::Session readBack(const Records::Session& created);

  std::shared_ptr<Records::RecordsStore> records_;
  AudioStore audio_;
  AppPaths paths_;
  JobEngine::JobAudio jobAudio_;
  DiagnosticsRecorder diagnostics_;
};

}  // namespace tolva::AppServices
