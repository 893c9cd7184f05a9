#pragma once
#include "SessionReview/ReviewModel.hpp"
#include "TranscriptView/TranscriptSession.hpp"

#include <QMetaObject>
#include <QObject>

namespace tolva::TranscriptView {

// A session's review model as the transcript view's session. The review
// model must outlive it.
class ReviewModelSession final : public QObject, public TranscriptSession {
  Q_OBJECT

 public:
  explicit ReviewModelSession(SessionReview::ReviewModel& review, QObject* parent = nullptr);

  std::optional<ReviewUI::ReviewTranscript> transcript() const override { return review_.transcript(); }
  ReviewUI::TranscriptPlayback& playback() override { return review_.playback(); }
  ReviewDetailRules::Audio audio() const override;
  SessionReview::SoundForPlayback sound() const override { return review_.sound(); }

  void apply(std::vector<ReviewUI::SegmentEdit> edits) override { review_.apply(std::move(edits)); }
  void approve() override { review_.approve({}); }
  void rename(TolvaCore::SpeakerID speaker, const std::string& name) override { review_.rename(speaker, name); }
  std::optional<std::string> plainText(std::string_view locale) const override { return review_.exportText(locale); }
  void exportRecording(std::function<void(std::optional<std::filesystem::path>)> done) override;
  void noteExport(const std::string& recipient, bool isRecording) override {
    review_.logExport(recipient, isRecording);
  }

 private:
  void changed();
  void followPlayback();

  SessionReview::ReviewModel& review_;
  QMetaObject::Connection time_, playing_;
};

}  // namespace tolva::TranscriptView
