#pragma once
#ifndef Q_MOC_RUN
#include "TouchCorrection/Samples/SampleRecording.hpp"
#include "TouchCorrection/SpeakersActions.hpp"
#include "TouchReview/TranscriptActions.hpp"
#endif

#include <QObject>

#include <functional>

namespace tolva::TouchCorrection {

// Stands in for the review model in previews: one sample recording and the
// edits made to it, the transcript and voices rebuilt from both on every
// read, and action records wired so that each edit changes the store at
// once. Nothing is saved. Main thread only.
class SampleReviewStore final : public QObject {
  Q_OBJECT

 public:
  SampleReviewStore(SampleRecording recording, ReviewUI::TranscriptEdits edits = {}, QObject* parent = nullptr);

  const SampleRecording& recording() const { return recording_; }
  const ReviewUI::TranscriptEdits& edits() const { return edits_; }
  // Always signals.
  void setRecording(SampleRecording recording);
  // Signals only a real change.
  void setEdits(ReviewUI::TranscriptEdits edits);

  ReviewUI::ReviewTranscript transcript() const { return recording_.transcript(edits_); }
  std::vector<SpeakerVoice> voices() const { return recording_.voices(edits_); }

  // Records whose store actions do nothing once the store is gone.
  TouchReview::TranscriptActions actions(std::function<void()> onNameSpeakers, std::function<void()> onShowQuality,
                                         std::function<void()> onExport);
  SpeakersActions speakersActions(std::function<void()> onDone);

  // Appends the edits in order, as one change (an empty list too).
  void apply(const std::vector<ReviewUI::SegmentEdit>& edits);
  void approve();
  // Names and roles change places; segments keep their speakers.
  void swapSpeakers(TolvaCore::SpeakerID first, TolvaCore::SpeakerID second);
  // An empty name makes the speaker nameless; an unknown speaker becomes a
  // participant with that name.
  void renameSpeaker(TolvaCore::SpeakerID speaker, const std::string& name);
  // Joins `from` into `into` and moves its share there; nothing when the two
  // are one or the join would close a loop.
  void joinSpeakers(TolvaCore::SpeakerID from, TolvaCore::SpeakerID into);
  // Ends the join of `speaker` and takes its share back from where it went.
  void undoJoin(TolvaCore::SpeakerID speaker);

 signals:
  void recordingChanged();
  void editsChanged();

 private:
  SampleRecording recording_;
  ReviewUI::TranscriptEdits edits_;
};

}  // namespace tolva::TouchCorrection
