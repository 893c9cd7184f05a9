#include "AppServices/SessionService.hpp"

#include "AppServices/AppServicesError.hpp"
#include "AppServices/RecordsJobStore.hpp"
#include "AudioImport/AudioImporter.hpp"
#include "TolvaCore/PrivateFiles.hpp"

namespace tolva::AppServices {

using TolvaCore::Date;
using TolvaCore::Uuid;

SessionService::SessionService(std::shared_ptr<Records::RecordsStore> records, AudioStore audio, AppPaths paths,
                               JobEngine::JobAudio jobAudio, DiagnosticsRecorder diagnostics)
    : records_(std::move(records)),
      audio_(std::move(audio)),
      paths_(std::move(paths)),
      jobAudio_(std::move(jobAudio)),
      diagnostics_(std::move(diagnostics)) {}

Records::Session SessionService::makeSessionRow(const NewSessionDetails& details) {
  return records_->createSession(details.folderID, details.date, details.mode, details.sessionType, details.language,
                                 details.title, details.isClinicalMaterial, details.declaredParticipants,
                                 Uuid::random(), Date::now());
}

Records::Session SessionService::readBack(const Records::Session& created) {
  return records_->session(created.id).value_or(created);
}

Records::Session SessionService::createSession(const NewSessionDetails& details,
                                               const TolvaCore::RecordingManifest& manifest,
                                               const std::filesystem::path& folder) {
  const auto created = makeSessionRow(details);
  records_->setDuration(manifest, created.id);
  audio_.sealRecording(manifest, folder, created.id);
  return readBack(created);
}

Records::Session SessionService::importFile(const std::filesystem::path& file, const NewSessionDetails& details) {
  const auto created = makeSessionRow(details);
  try {
    const auto incoming = paths_.scratchFolder(created.id) / "incoming";
    TolvaCore::createPrivateFolders(incoming);
    const auto manifest = AudioImport::AudioImporter::importFile(file, incoming).first;
    records_->setDuration(manifest, created.id);
    audio_.sealRecording(manifest, incoming, created.id);
  } catch (...) {
    audio_.removeFiles(created.id);
    try {
      records_->deleteSession(created.id, Date::now());
    } catch (const std::exception&) {
      // The caller learns why the import failed, not why its clean-up did.
    }
    throw;
  }
  records_->addAuditEntry(Records::AuditKind::importReminderShown, created.folderID, created.id, {}, Date::now());
  return readBack(created);
}

void SessionService::discardSession(const Uuid& session) {
  audio_.removeScratch(session);
  const auto files = records_->deleteSession(session, Date::now());
  audio_.removeFiles(session);
  // Support learns that names were passed over, never which: they may be a
  // patient's words.
  if (files.skippedNames > 0 && diagnostics_)
    diagnostics_(DiagnosticEvent::make(DiagnosticEvent::Kind::unsafeFileNamesSkipped, Date::now(), 0, {}, {}, {},
                                       files.skippedNames));
}

JobEngine::JobRequest SessionService::makeRequest(const Uuid& session, const LanguagePacks::LanguagePack& pack,
                                                  const JobOptions& options) {
  const auto stored = records_->session(session);
  if (!stored) throw AppServicesError(AppServicesError::Case::sessionNotFound);
  auto manifest = records_->manifest(session);
  if (!manifest) throw AppServicesError(AppServicesError::Case::sessionNotFound);
  auto master = audio_.masterSource(session);
  auto workingCopy = audio_.workingCopyURL(session);
  std::map<TolvaCore::RecordingTrackRole, std::shared_ptr<TolvaCore::PCMSource>> trackMasters;
  if (manifest->tracks.size() > 1) trackMasters = audio_.trackSources(session);
  return {.mode = stored->mode,
          .sessionType = stored->sessionType,
          .declaredParticipants = options.participants ? options.participants : stored->declaredParticipants,
          .language = stored->language,
          .pack = pack,
          .manifest = std::move(*manifest),
          .master = std::move(master),
          .trackMasters = std::move(trackMasters),
          .workingCopyURL = std::move(workingCopy),
          .prompt = options.prompt,
          .chainsPreviousText = options.chainsPreviousText,
          .terms = options.terms,
          .sharesAudioAtSpeechCuts = options.sharesAudioAtSpeechCuts};
}

std::unique_ptr<JobEngine::TranscriptionJob> SessionService::makeJob(const Uuid& session,
                                                                     const LanguagePacks::LanguagePack& pack,
                                                                     JobEngine::JobEngines engines,
                                                                     std::shared_ptr<JobEngine::JobGate> gate,
                                                                     const JobOptions& options) {
  auto request = makeRequest(session, pack, options);
  return std::make_unique<JobEngine::TranscriptionJob>(std::move(request), std::move(engines),
                                                       std::make_shared<RecordsJobStore>(records_, session),
                                                       std::move(gate), jobAudio_);
}

std::set<Uuid> SessionService::beginDivision(const Uuid& session, std::int64_t participants) {
  return records_->beginDivision(session, participants, Date::now());
}

void SessionService::undoDivision(const Uuid& session) { records_->undoDivision(session, Date::now()); }

void SessionService::undoUnfinishedDivisions(const std::set<Uuid>& keeping) noexcept {
  std::vector<Uuid> begun;
  try {
    begun = records_->divisionUndoSessions();
  } catch (const std::exception&) {
    // The job center tries again at its next start.
    return;
  }
  for (const auto& session : begun) {
    if (keeping.contains(session)) continue;
    try {
      records_->undoDivision(session, Date::now());
    } catch (const std::exception&) {
      // One session's failure must not keep the others' divisions begun.
    }
  }
}

void SessionService::finishJob(const Uuid& session, bool failed) noexcept {
  audio_.removeScratch(session);
  if (!failed) return;
  try {
    records_->countFailedAttempt(session);
  } catch (const std::exception&) {
    // The count only orders retries; the job's own failure is already reported.
  }
}

}  // namespace tolva::AppServices
