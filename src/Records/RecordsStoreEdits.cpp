// A session's edit log: append-only rows, each the whole edit sealed under
// the session key for its session, id and sequence number.
#include "Records/Edits/EditOverlay.hpp"
#include "Records/RecordsStore.hpp"

#include <unordered_set>

namespace tolva::Records {

using TolvaCore::MachineTranscript;
using TolvaCore::Uuid;

namespace {

std::unordered_set<Uuid> unappliedEdits(const MachineTranscript& machine, const std::vector<TranscriptEdit>& log) {
  const auto ids = EditOverlay::apply(machine, log).unappliedEditIDs;
  return {ids.begin(), ids.end()};
}

}  // namespace

std::vector<TranscriptEdit> RecordsStore::readEdits(Database& database, const Uuid& sessionID,
                                                    const Vault::SessionKey& key) const {
  std::vector<TranscriptEdit> log;
  for (const auto& row : database.query("SELECT id, seq, payload FROM edit WHERE session_id = ? ORDER BY seq",
                                        {sessionID}))
    log.push_back(
        openPayload<TranscriptEdit>(row.blob("payload"), key, editContext(sessionID, row.uuid("id"), row.integer("seq"))));
  return log;
}

TranscriptEdit RecordsStore::insertEdit(Database& database, const EditAction& action, const Uuid& sessionID,
                                        const Vault::SessionKey& key, TolvaCore::Date date) const {
  const auto machine = readArtifact<MachineTranscript>(database, ArtifactKind::machineTranscript, sessionID, key);
  if (!machine) throw RecordsError::noTranscript(sessionID);
  auto log = readEdits(database, sessionID, key);
  const std::int64_t sequence = log.empty() ? 1 : log.back().sequence + 1;
  const TranscriptEdit edit{Uuid::random(), sequence, date, action, EditOverlay::anchor(action, log, *machine)};

  // The edit must apply, and must not leave any earlier edit unapplied.
  const auto before = unappliedEdits(*machine, log);
  log.push_back(edit);
  if (unappliedEdits(*machine, log) != before) throw RecordsError::editNotApplicable();

  const auto payload = sealPayload(edit, key, editContext(sessionID, edit.id, sequence));
  database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, ?, ?, ?)",
                   {edit.id, sessionID, sequence, date, payload});
  return edit;
}

TranscriptEdit RecordsStore::appendEdit(const EditAction& action, const Uuid& sessionID, TolvaCore::Date date) {
  return write([&](Database& database) {
    return insertEdit(database, action, sessionID, lookUpSessionKey(database, sessionID), date);
  });
}

std::vector<TranscriptEdit> RecordsStore::edits(const Uuid& sessionID) {
  return read([&](Database& database) { return readEdits(database, sessionID, lookUpSessionKey(database, sessionID)); });
}

std::optional<ReviewedTranscript> RecordsStore::reviewedTranscript(const Uuid& sessionID) {
  return read([&](Database& database) -> std::optional<ReviewedTranscript> {
    const auto key = lookUpSessionKey(database, sessionID);
    const auto machine = readArtifact<MachineTranscript>(database, ArtifactKind::machineTranscript, sessionID, key);
    if (!machine) return std::nullopt;
    return EditOverlay::apply(*machine, readEdits(database, sessionID, key));
  });
}

std::set<Uuid> RecordsStore::editedMachineSegmentIDs(const Uuid& sessionID) {
  return read([&](Database& database) -> std::set<Uuid> {
    const auto key = lookUpSessionKey(database, sessionID);
    const auto machine = readArtifact<MachineTranscript>(database, ArtifactKind::machineTranscript, sessionID, key);
    if (!machine) return {};
    return EditOverlay::editedMachineSegmentIDs(readEdits(database, sessionID, key), *machine);
  });
}

std::int64_t RecordsStore::revertTextEdits(const Uuid& sessionID) {
  const auto log = edits(sessionID);
  std::unordered_set<Uuid> targets;
  for (const auto& edit : log)
    if (const auto* revert = edit.action.revert()) targets.insert(revert->edit);
  std::int64_t appended = 0;
  for (const auto& edit : log) {
    if (targets.contains(edit.id) || !edit.action.isTextEdit()) continue;
    // Each revert is its own transaction, checked against the log as it then stands.
    appendEdit({EditAction::Revert{edit.id}}, sessionID, TolvaCore::Date::now());
    ++appended;
  }
  return appended;
}

}  // namespace tolva::Records
