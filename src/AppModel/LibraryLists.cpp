#include "AppModel/LibraryLists.hpp"

#include <algorithm>

namespace tolva::AppModel {

using TolvaCore::Uuid;

RowState rowState(const Records::Session& session) {
  if (session.stage == TolvaCore::JobStage::readyForReview)
    return session.verifiedAt ? RowState::verified : RowState::toReview;
  // Without sync every unfinished recording is queued, running or to be
  // transcribed here; waiting for another device comes with sync.
  return RowState::processing;
}

namespace {

std::int64_t countToCheck(const LibraryListInputs& inputs, const Uuid& session) {
  if (!inputs.segmentsToCheck) return 0;
  try {
    return inputs.segmentsToCheck(session);
  } catch (...) {
    // A transcript that cannot be read counts no parts; the row stays.
    return 0;
  }
}

bool newerFirst(const Records::Session& a, const Records::Session& b) {
  if (a.date != b.date) return a.date > b.date;
  return a.id < b.id;
}

}  // namespace

LibraryLists readLibraryLists(Records::RecordsStore& store, const LibraryListInputs& inputs) {
  LibraryLists lists;
  const auto summaries = store.folderSummaries();
  std::map<Uuid, std::string> shownNames;
  for (const auto& summary : summaries) {
    lists.folders.push_back(LibraryFolder::of(summary, inputs.nameDisplay));
    shownNames[summary.id()] = lists.folders.back().name;
    lists.recordingCounts[summary.id()] = summary.sessionCount;
  }
  const auto nameOf = [&](const Uuid& folder) {
    const auto found = shownNames.find(folder);
    return found == shownNames.end() ? std::string() : found->second;
  };

  auto toReview = store.sessionsToReview();
  std::sort(toReview.begin(), toReview.end(), newerFirst);
  std::map<Uuid, std::int64_t> toCheck;
  for (const auto& session : toReview) {
    const auto count = countToCheck(inputs, session.id);
    toCheck[session.id] = count;
    lists.awaitingReview.push_back(
        {session.id, session.folderID, nameOf(session.folderID), session.mode, session.date, session.durationSeconds, count});
  }

  // At most five per folder before the sort, which keeps the folder order
  // among recordings of the same date.
  std::vector<Records::Session> candidates;
  for (const auto& summary : summaries) {
    if (summary.sessionCount < 1) continue;
    auto sessions = store.sessions(summary.id());
    if (sessions.size() > LibraryLists::recentLimit) sessions.resize(LibraryLists::recentLimit);
    candidates.insert(candidates.end(), sessions.begin(), sessions.end());
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.date > b.date; });
  if (candidates.size() > LibraryLists::recentLimit) candidates.resize(LibraryLists::recentLimit);
  for (const auto& session : candidates) {
    const auto found = toCheck.find(session.id);
    lists.recentRecordings.push_back({session.id, shownTitle(session.title), nameOf(session.folderID), session.mode,
                                      session.date, session.durationSeconds, rowState(session),
                                      found == toCheck.end() ? 0 : found->second, std::nullopt});
  }

  try {
    lists.newerVersionHoldings = store.newerVersionHoldings();
  } catch (...) {
    // Counted as nothing held back, as the lists themselves were read.
    lists.newerVersionHoldings = {};
  }
  return lists;
}

}  // namespace tolva::AppModel
