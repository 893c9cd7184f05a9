#include "MacShell/Quick/SelectedDetail.hpp"

#include "SessionReview/SilentPlayback.hpp"
#include "TranscriptView/Quick/ReviewModelSession.hpp"

namespace tolva::MacShell {

namespace {

// A recording still without a transcript: nothing to play, edit or export.
class UntranscribedSession final : public TranscriptView::TranscriptSession {
 public:
  std::optional<ReviewUI::ReviewTranscript> transcript() const override { return std::nullopt; }
  ReviewUI::TranscriptPlayback& playback() override { return playback_; }
  TranscriptView::ReviewDetailRules::Audio audio() const override {
    return TranscriptView::ReviewDetailRules::Audio::unavailable;
  }
  SessionReview::SoundForPlayback sound() const override { return SessionReview::SoundForPlayback::ready; }
  void apply(std::vector<ReviewUI::SegmentEdit>) override {}
  void approve() override {}
  void rename(TolvaCore::SpeakerID, const std::string&) override {}
  std::optional<std::string> plainText(std::string_view) const override { return std::nullopt; }
  void exportRecording(std::function<void(std::optional<std::filesystem::path>)> done) override {
    done(std::nullopt);
  }
  void noteExport(const std::string&, bool) override {}

 private:
  SessionReview::SilentPlayback playback_{0};
};

}  // namespace

SelectedDetail::SelectedDetail(AppModel::AppModel& app, LibraryUI::LibraryRecording recording,
                               SessionReview::ReviewModel* review, TranscriptView::DetailModels::Options options,
                               QObject* parent)
    : QObject(parent), id_(recording.id), review_(review), control_(app) {
  if (review_) {
    session_ = std::make_unique<TranscriptView::ReviewModelSession>(*review_);
    if (!review_->hasContent()) review_->open();
  } else {
    session_ = std::make_unique<UntranscribedSession>();
  }
  models_ = new TranscriptView::DetailModels(std::move(recording), *session_, control_, std::move(options), this);
}

// The models go before the session and the control they hold.
SelectedDetail::~SelectedDetail() { delete models_; }

}  // namespace tolva::MacShell
