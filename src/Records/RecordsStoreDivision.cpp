// A new division of a session's speakers: begun before the division job
// runs, applied with its result, or undone back to the speakers, labels and
// speaker edits the session had.
#include "Records/Edits/EditOverlay.hpp"
#include "Records/RecordsStore.hpp"
#include "Records/SessionDetails.hpp"

#include <algorithm>
#include <unordered_set>

namespace tolva::Records {

using TolvaCore::JobStage;
using TolvaCore::MachineTranscript;
using TolvaCore::Uuid;

std::vector<EditAction> RecordsStore::speakerEditsInForce(const std::vector<TranscriptEdit>& log,
                                                          const MachineTranscript& machine) {
  const auto applied = EditOverlay::apply(machine, log).appliedEditIDs;
  const std::unordered_set<Uuid> live(applied.begin(), applied.end());
  std::vector<EditAction> actions;
  for (const auto& edit : log)
    if (live.contains(edit.id) && edit.action.isSpeakerEdit()) actions.push_back(edit.action);
  return actions;
}

SessionDetails RecordsStore::readSessionDetails(Database& database, const Uuid& sessionID,
                                                const Vault::SessionKey& key) const {
  const auto row = database.queryOne("SELECT details FROM session WHERE id = ?", {sessionID});
  if (!row) throw RecordsError::sessionNotFound(sessionID);
  return openPayload<SessionDetails>(row->blob("details"), key, sessionDetailsContext(sessionID));
}

void RecordsStore::writeSessionDetails(Database& database, const Uuid& sessionID, const Vault::SessionKey& key,
                                       const SessionDetails& details) const {
  database.execute("UPDATE session SET details = ? WHERE id = ?",
                   {sealPayload(details, key, sessionDetailsContext(sessionID)), sessionID});
}

bool RecordsStore::hasDivisionUndo(Database& database, const Uuid& sessionID) const {
  return database
             .queryOne("SELECT EXISTS (SELECT 1 FROM artifact WHERE session_id = ? AND kind = ?) AS found",
                       {sessionID, TolvaCore::rawValue(ArtifactKind::divisionUndo)})
             ->integer("found") != 0;
}

void RecordsStore::deleteDivisionUndo(Database& database, const Uuid& sessionID) const {
  database.execute("DELETE FROM artifact WHERE session_id = ? AND kind = ?",
                   {sessionID, TolvaCore::rawValue(ArtifactKind::divisionUndo)});
}

bool RecordsStore::restoreDivision(Database& database, const Uuid& sessionID, const Vault::SessionKey& key,
                                   TolvaCore::Date date) const {
  const auto undo = readArtifact<DivisionUndo>(database, ArtifactKind::divisionUndo, sessionID, key);
  if (!undo) return false;
  if (const auto machine = readArtifact<MachineTranscript>(database, ArtifactKind::machineTranscript, sessionID, key)) {
    auto inForce = speakerEditsInForce(readEdits(database, sessionID, key), *machine);
    for (const auto& kept : undo->speakerEdits) {
      if (const auto same = std::find(inForce.begin(), inForce.end(), kept); same != inForce.end()) {
        inForce.erase(same);
        continue;
      }
      try {
        insertEdit(database, kept, sessionID, key, date);
      } catch (const RecordsError& error) {
        // A speaker edit whose segment is gone since is simply not restored.
        if (error.kind() != RecordsError::Kind::editNotApplicable) throw;
      }
    }
  }
  auto details = readSessionDetails(database, sessionID, key);
  details.speakers = undo->speakers;
  details.declaredParticipants = undo->declaredParticipants;
  writeSessionDetails(database, sessionID, key, details);
  deleteDivisionUndo(database, sessionID);
  return true;
}

std::set<Uuid> RecordsStore::beginDivision(const Uuid& sessionID, std::int64_t declaredParticipants,
                                           TolvaCore::Date date) {
  return write([&](Database& database) {
    const auto key = lookUpSessionKey(database, sessionID);
    // A division begun before and never finished is undone first.
    restoreDivision(database, sessionID, key, date);
    const auto machine = readArtifact<MachineTranscript>(database, ArtifactKind::machineTranscript, sessionID, key);
    if (!machine) throw RecordsError::noTranscript(sessionID);
    const auto log = readEdits(database, sessionID, key);
    auto textTouched = EditOverlay::editedMachineSegmentIDs(log, *machine);
    auto details = readSessionDetails(database, sessionID, key);

    const DivisionUndo undo{details.speakers, details.declaredParticipants, speakerEditsInForce(log, *machine)};
    insertArtifact(database, sessionID, ArtifactKind::divisionUndo, encodePayload(undo), key, date);

    std::unordered_set<Uuid> revertedAlready;
    for (const auto& edit : log)
      if (const auto* revert = edit.action.revert()) revertedAlready.insert(revert->edit);
    for (const auto& edit : log)
      if (!revertedAlready.contains(edit.id) && edit.action.isSpeakerEdit())
        insertEdit(database, {EditAction::Revert{edit.id}}, sessionID, key, date);

    details.speakers.clear();
    details.declaredParticipants = declaredParticipants;
    writeSessionDetails(database, sessionID, key, details);
    return textTouched;
  });
}

void RecordsStore::applyDivision(const Uuid& sessionID, const DivisionResult& result) {
  const auto transcript = encodePayload(result.transcript);
  write([&](Database& database) {
    const auto key = lookUpSessionKey(database, sessionID);
    const auto folderID = sessionFolderID(database, sessionID);
    if (!hasDivisionUndo(database, sessionID)) throw RecordsError::divisionNotBegun(sessionID);
    const auto now = TolvaCore::Date::now();
    if (result.triage) {
      insertArtifact(database, sessionID, forTrack(result.track, ArtifactKind::triage),
                     encodeTracked(*result.triage, result.track), key, now);
      raiseStage(database, sessionID, JobStage::triaged);
    }
    if (result.diarization) {
      insertArtifact(database, sessionID, forTrack(result.track, ArtifactKind::diarization),
                     encodeTracked(*result.diarization, result.track), key, now);
      raiseStage(database, sessionID, JobStage::separated);
    }
    if (!result.roles.empty()) {
      auto details = readSessionDetails(database, sessionID, key);
      // A role the reviewer or an earlier job gave stays.
      for (const auto& [speaker, role] : result.roles) {
        auto& label = details.speakers[speaker];
        if (!label.role) label.role = role;
      }
      writeSessionDetails(database, sessionID, key, details);
    }
    insertArtifact(database, sessionID, ArtifactKind::machineTranscript, transcript, key, now);
    raiseStage(database, sessionID, JobStage::merged);
    AuditDetails audit;
    audit.modelID = result.transcript.modelID;
    appendAuditEntry(database, {Uuid::random(), result.transcript.createdAt, AuditKind::aiDraftProduced, folderID,
                                sessionID, audit});
    database.execute("UPDATE session SET stage = ? WHERE id = ?",
                     {TolvaCore::rawValue(JobStage::readyForReview), sessionID});
    deleteDivisionUndo(database, sessionID);
  });
}

bool RecordsStore::undoDivision(const Uuid& sessionID, TolvaCore::Date date) {
  return write([&](Database& database) {
    return restoreDivision(database, sessionID, lookUpSessionKey(database, sessionID), date);
  });
}

std::vector<Uuid> RecordsStore::divisionUndoSessions() {
  return read([&](Database& database) {
    std::vector<Uuid> ids;
    for (const auto& row : database.query("SELECT session_id FROM artifact WHERE kind = ? ORDER BY saved_at, session_id",
                                          {TolvaCore::rawValue(ArtifactKind::divisionUndo)}))
      ids.push_back(row.uuid("session_id"));
    return ids;
  });
}

}  // namespace tolva::Records
