#include "TouchCorrection/Samples/SampleReviewStore.hpp"

#include <QPointer>

namespace tolva::TouchCorrection {

using TolvaCore::SpeakerID;

SampleReviewStore::SampleReviewStore(SampleRecording recording, ReviewUI::TranscriptEdits edits, QObject* parent)
    : QObject(parent), recording_(std::move(recording)), edits_(std::move(edits)) {}

void SampleReviewStore::setRecording(SampleRecording recording) {
  recording_ = std::move(recording);
  emit recordingChanged();
}

void SampleReviewStore::setEdits(ReviewUI::TranscriptEdits edits) {
  if (edits == edits_) return;
  edits_ = std::move(edits);
  emit editsChanged();
}

TouchReview::TranscriptActions SampleReviewStore::actions(std::function<void()> onNameSpeakers,
                                                          std::function<void()> onShowQuality,
                                                          std::function<void()> onExport) {
  QPointer<SampleReviewStore> store(this);
  TouchReview::TranscriptActions made;
  made.onEdit = [store](std::vector<ReviewUI::SegmentEdit> edits) {
    if (store) store->apply(edits);
  };
  made.onApprove = [store] {
    if (store) store->approve();
  };
  made.onSwapSpeakers = [store](SpeakerID first, SpeakerID second) {
    if (store) store->swapSpeakers(first, second);
  };
  made.onNameSpeakers = std::move(onNameSpeakers);
  made.onShowQuality = std::move(onShowQuality);
  made.onExport = std::move(onExport);
  made.onEditAgain = [] {};
  return made;
}

SpeakersActions SampleReviewStore::speakersActions(std::function<void()> onDone) {
  QPointer<SampleReviewStore> store(this);
  return {
      [store](SpeakerID speaker, std::string name) {
        if (store) store->renameSpeaker(speaker, name);
      },
      [](SpeakerID) {},
      [store](SpeakerID from, SpeakerID into) {
        if (store) store->joinSpeakers(from, into);
      },
      [store](SpeakerID speaker) {
        if (store) store->undoJoin(speaker);
      },
      [](int) {},
      std::move(onDone),
  };
}

void SampleReviewStore::apply(const std::vector<ReviewUI::SegmentEdit>& edits) {
  edits_.segmentEdits.insert(edits_.segmentEdits.end(), edits.begin(), edits.end());
  emit editsChanged();
}

void SampleReviewStore::approve() {
  auto edits = edits_;
  edits.approvedAt = TolvaCore::Date::now();
  setEdits(std::move(edits));
}

void SampleReviewStore::swapSpeakers(SpeakerID first, SpeakerID second) {
  if (first == second) return;
  auto recording = recording_;
  auto& speakers = recording.speakers;
  const auto a = speakers.find(first);
  const auto b = speakers.find(second);
  std::optional<ReviewUI::SpeakerInfo> firstInfo, secondInfo;
  if (a != speakers.end()) firstInfo = a->second;
  if (b != speakers.end()) secondInfo = b->second;
  speakers.erase(first);
  speakers.erase(second);
  if (secondInfo) speakers[first] = *secondInfo;
  if (firstInfo) speakers[second] = *firstInfo;
  setRecording(std::move(recording));
}

void SampleReviewStore::renameSpeaker(SpeakerID speaker, const std::string& name) {
  auto recording = recording_;
  auto& info = recording.speakers.try_emplace(speaker, ReviewUI::SpeakerInfo{std::nullopt, TolvaCore::SpeakerRole::participant})
                   .first->second;
  info.name = name.empty() ? std::nullopt : std::optional(name);
  setRecording(std::move(recording));
}

void SampleReviewStore::joinSpeakers(SpeakerID from, SpeakerID into) {
  if (from == into || edits_.resolvedSpeaker(into) == from) return;
  auto edits = edits_;
  edits.mergedSpeakers[from] = into;
  setEdits(std::move(edits));

  auto shares = recording_;
  const auto moved = shares.speakingShares.contains(from) ? shares.speakingShares.at(from) : 0.0;
  shares.speakingShares[into] += moved;
  setRecording(std::move(shares));

  auto duplicates = recording_;
  duplicates.probableDuplicates.erase(from);
  setRecording(std::move(duplicates));
}

void SampleReviewStore::undoJoin(SpeakerID speaker) {
  auto edits = edits_;
  const auto joined = edits.mergedSpeakers.find(speaker);
  const std::optional<SpeakerID> into =
      joined == edits.mergedSpeakers.end() ? std::nullopt : std::optional(joined->second);
  edits.mergedSpeakers.erase(speaker);
  edits_ = std::move(edits);
  emit editsChanged();
  if (!into) return;
  auto recording = recording_;
  const auto moved = recording.speakingShares.contains(speaker) ? recording.speakingShares.at(speaker) : 0.0;
  recording.speakingShares[*into] -= moved;
  setRecording(std::move(recording));
}

}  // namespace tolva::TouchCorrection
