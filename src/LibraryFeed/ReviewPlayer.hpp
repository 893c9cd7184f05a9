#pragma once
#include "LibraryWindow/Quick/PlaybackControlling.hpp"
#include "SessionReview/ReviewModel.hpp"

#include <QMetaObject>
#include <QPointer>

namespace tolva::LibraryFeed {

// The player bar's player over a review model's playback: it plays, pauses
// and seeks the recording's sound, and follows the playback the model holds
// (silent until the sound is ready). Main thread only; the review model
// outlives it or takes it down with itself.
class ReviewPlayer final : public LibraryWindow::PlaybackControlling {
  Q_OBJECT

 public:
  explicit ReviewPlayer(SessionReview::ReviewModel& review, QObject* parent = nullptr);

  bool isPlaying() const override { return review_ && review_->playback().isPlaying(); }
  double positionSeconds() const override { return review_ ? review_->playback().currentTime() : 0; }
  double durationSeconds() const override { return review_ ? review_->playback().duration() : 0; }
  void togglePlayback() override;
  // Within the sound; a playing recording goes on from there.
  void seek(double seconds) override;

 private:
  void follow();

  QPointer<SessionReview::ReviewModel> review_;
  QMetaObject::Connection time_;
  QMetaObject::Connection playing_;
};

}  // namespace tolva::LibraryFeed
