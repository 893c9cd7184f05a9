#pragma once
#include "AppModel/LibraryRows.hpp"
#include "Records/NewerVersionHoldings.hpp"
#include "Records/RecordsStore.hpp"

#include <functional>
#include <map>
#include <vector>

namespace tolva::AppModel {

// The library as its lists show it, read from the record store in one pass.
struct LibraryLists {
  std::vector<LibraryFolder> folders;          // the store's folder order
  std::vector<LibrarySession> awaitingReview;  // newest first, then by id
  std::map<TolvaCore::Uuid, std::int64_t> recordingCounts;
  std::vector<RecentRecording> recentRecordings;  // at most `recentLimit`, newest first
  Records::NewerVersionHoldings newerVersionHoldings;

  static constexpr std::size_t recentLimit = 5;
  bool operator==(const LibraryLists&) const = default;
};

// What reading the lists needs besides the store.
struct LibraryListInputs {
  SettingsUI::NameDisplay nameDisplay = SettingsUI::NameDisplay::initialsOnly;
  // The parts of a session's transcript still to check; a throw counts 0.
  std::function<std::int64_t(const TolvaCore::Uuid&)> segmentsToCheck;
};

// How far a recording has come: at readyForReview to review or verified;
// before, processing.
RowState rowState(const Records::Session& session);

// Reads every list. A failed read of the folders, of the sessions to review
// or of one folder's sessions is thrown (the store's error, unchanged); a
// failed read of the newer-version holdings counts as none held back.
// Blocks on the store: call it off the main thread.
LibraryLists readLibraryLists(Records::RecordsStore& store, const LibraryListInputs& inputs);

}  // namespace tolva::AppModel
