#include "SpeakerCountModel.hpp"

#include "TranscriptView/ReviewDetailRules.hpp"

namespace tolva::TranscriptView {

SpeakerCountModel::SpeakerCountModel(TolvaCore::Uuid sessionID,
                                     const std::optional<ReviewUI::ReviewTranscript>& transcript,
                                     TranscriptionControl& control, QObject* parent)
    : QObject(parent), sessionID_(sessionID), control_(control),
      count_(static_cast<int>(ReviewDetailRules::initialSpeakerCount(transcript))) {}

void SpeakerCountModel::setCount(int count) {
  if (count == count_) return;
  count_ = count;
  emit countChanged();
}

void SpeakerCountModel::divideAgain() {
  emit closed();
  control_.changeSpeakerCount(sessionID_, count_);
}

}  // namespace tolva::TranscriptView
