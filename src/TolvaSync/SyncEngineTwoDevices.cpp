// Recordings whose transcript was corrected on two devices while apart, and
// what the user has reviewed of them.
#include "TolvaSync/SyncEngine.hpp"

#include "TolvaCore/Normalization.hpp"

#include <algorithm>
#include <unordered_map>

namespace tolva::TolvaSync {

std::vector<TwoDeviceChange> SyncEngine::changedOnTwoDevices() {
  return run([this] {
    updateTwoDeviceChanges({});
    return twoDeviceChanges_;
  });
}

std::optional<ReviewNotes> SyncEngine::readReviewNotes() {
  std::optional<Records::Bytes> stored;
  try {
    stored = store_->reviewNotes();
  } catch (const std::exception&) {
    // An unreadable store counts as no notes.
  }
  if (!stored) return ReviewNotes{};
  return ReviewNotes::decode(*stored);
}

void SyncEngine::markReviewed(const TolvaCore::Uuid& recording) {
  run([&] {
    if (machine_.state == SyncState::off) return;
    auto notes = readReviewNotes();
    if (!notes) return;
    const auto open = notes->open.find(recording);
    if (open == notes->open.end()) return;
    auto& reviewed = notes->reviewed[recording];
    reviewed.insert(reviewed.end(), open->second.begin(), open->second.end());
    notes->open.erase(open);
    try {
      store_->saveReviewNotes(notes->encoded());
    } catch (const std::exception&) {
      // The recording comes back at the next recomputation; nothing is lost.
    }
    updateTwoDeviceChanges({});
  });
}

void SyncEngine::updateTwoDeviceChanges(const std::set<TolvaCore::Uuid>& changed) {
  if (machine_.state == SyncState::off) return;
  TolvaCore::Uuid thisDevice;
  try {
    thisDevice = store_->deviceID();
  } catch (const std::exception&) {
    return;
  }
  const auto read = readReviewNotes().value_or(ReviewNotes{});
  auto notes = read;

  std::optional<std::unordered_map<TolvaCore::Uuid, Records::SyncDevice>> deviceList;
  const auto deviceNamed = [&](const TolvaCore::Uuid& id) -> std::optional<Records::SyncDevice> {
    if (!deviceList) {
      deviceList.emplace();
      try {
        for (auto& device : store_->syncDevices()) deviceList->try_emplace(device.id, std::move(device));
      } catch (const std::exception&) {
        // Without the list no other device is named.
      }
    }
    const auto found = deviceList->find(id);
    if (found == deviceList->end()) return std::nullopt;
    return found->second;
  };

  auto candidates = changed;
  for (const auto& [recording, edits] : read.open) candidates.insert(recording);
  std::vector<TwoDeviceChange> fresh;
  for (const auto& recording : candidates) {
    std::optional<Records::Session> session;
    std::vector<Records::EditConflict> conflicts;
    try {
      session = store_->session(recording);
      if (session) conflicts = store_->editConflicts(recording);
    } catch (const std::exception&) {
      continue;  // its notes and its entry stay as they are
    }
    if (!session) {
      notes.open.erase(recording);
      notes.reviewed.erase(recording);
      continue;
    }
    std::vector<TolvaCore::Uuid> stillReviewed;
    if (const auto reviewed = notes.reviewed.find(recording); reviewed != notes.reviewed.end())
      for (const auto& id : reviewed->second)
        if (std::any_of(conflicts.begin(), conflicts.end(), [&](const auto& c) { return c.shownEditID == id; }))
          stillReviewed.push_back(id);
    std::sort(stillReviewed.begin(), stillReviewed.end(),
              [](const TolvaCore::Uuid& a, const TolvaCore::Uuid& b) { return a.text() < b.text(); });
    stillReviewed.erase(std::unique(stillReviewed.begin(), stillReviewed.end()), stillReviewed.end());
    if (stillReviewed.empty())
      notes.reviewed.erase(recording);
    else
      notes.reviewed[recording] = stillReviewed;

    std::vector<Records::EditConflict> unreviewed;
    for (const auto& conflict : conflicts)
      if (std::find(stillReviewed.begin(), stillReviewed.end(), conflict.shownEditID) == stillReviewed.end())
        unreviewed.push_back(conflict);
    if (unreviewed.empty()) {
      notes.open.erase(recording);
      continue;
    }
    auto& open = notes.open[recording];
    open.clear();
    std::optional<TolvaCore::Uuid> other;
    for (const auto& conflict : unreviewed) {
      open.push_back(conflict.shownEditID);
      for (const auto& device : conflict.deviceIDs)
        if (!other && device != thisDevice) other = device;
    }
    fresh.push_back({recording, session->title, other ? deviceNamed(*other) : std::nullopt,
                     static_cast<std::int64_t>(unreviewed.size())});
  }
  if (notes != read) {
    try {
      store_->saveReviewNotes(notes.encoded());
    } catch (const std::exception&) {
      // The list is published all the same.
    }
  }
  for (const auto& kept : twoDeviceChanges_) {
    const bool renewed = std::any_of(fresh.begin(), fresh.end(),
                                     [&](const TwoDeviceChange& entry) { return entry.recordingID == kept.recordingID; });
    if (!renewed && notes.open.contains(kept.recordingID)) fresh.push_back(kept);
  }
  std::sort(fresh.begin(), fresh.end(), [](const TwoDeviceChange& a, const TwoDeviceChange& b) {
    const auto titleA = TolvaCore::nfc(a.recordingTitle);
    const auto titleB = TolvaCore::nfc(b.recordingTitle);
    if (titleA != titleB) return titleA < titleB;
    return a.recordingID.text() < b.recordingID.text();
  });
  publishTwoDeviceChanges(std::move(fresh));
}

void SyncEngine::publishTwoDeviceChanges(std::vector<TwoDeviceChange> changes) {
  if (changes == twoDeviceChanges_) return;
  twoDeviceChanges_ = std::move(changes);
  for (const auto& [id, sink] : twoDeviceObservers_) sink->yield(twoDeviceChanges_);
}

}  // namespace tolva::TolvaSync
