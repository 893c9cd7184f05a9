#pragma once
#ifndef Q_MOC_RUN
#include "Modes/FeaturePolicy.hpp"
#include "ReviewUI/TranscriptPlayback.hpp"
#include "ReviewUI/TranscriptRows.hpp"
#include "TouchReview/PlaybackTracking.hpp"
#include "TouchReview/TranscriptActions.hpp"
#include "TouchReview/WordFinder.hpp"
#endif

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace tolva::TouchReview {

// The touch review screen of one transcript: the rows under the filter, the
// header and chips, the playing segment and word, following, the check and
// chapter navigators, the playback bar and the correction sheet. It never
// changes the transcript: every change goes out through the actions and a
// new transcript comes back through `setTranscript`. Main thread only.
class TranscriptScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with a transcript, a playback and actions")

  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
  Q_PROPERTY(QVariantList chips READ chips NOTIFY rowsChanged)
  Q_PROPERTY(QVariantList speakerChips READ speakerChips NOTIFY rowsChanged)
  Q_PROPERTY(QVariantMap header READ header NOTIFY transcriptChanged)
  Q_PROPERTY(QVariantMap navigator READ navigator NOTIFY navigatorChanged)
  Q_PROPERTY(QString activeSegment READ activeSegment NOTIFY activeSegmentChanged)
  Q_PROPERTY(int activeWordStart READ activeWordStart NOTIFY activeWordChanged)
  Q_PROPERTY(int activeWordEnd READ activeWordEnd NOTIFY activeWordChanged)
  Q_PROPERTY(bool isFollowing READ isFollowing NOTIFY followingChanged)
  Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY playbackChanged)
  Q_PROPERTY(QString positionText READ positionText NOTIFY playbackChanged)
  Q_PROPERTY(QString durationText READ durationText NOTIFY playbackChanged)
  Q_PROPERTY(QString rateText READ rateText NOTIFY playbackChanged)
  Q_PROPERTY(double progress READ progress NOTIFY playbackChanged)
  Q_PROPERTY(bool isReading READ isReading NOTIFY modeChanged)
  Q_PROPERTY(QString approvalControl READ approvalControl NOTIFY modeChanged)
  Q_PROPERTY(QString approvedMenuItem READ approvedMenuItem NOTIFY modeChanged)
  Q_PROPERTY(bool isConfirmingApproval READ isConfirmingApproval NOTIFY modeChanged)
  Q_PROPERTY(QString approvalMessage READ approvalMessage NOTIFY modeChanged)
  Q_PROPERTY(bool offersTranscribeAgain READ offersTranscribeAgain CONSTANT)
  Q_PROPERTY(bool offersRecordingExport READ offersRecordingExport CONSTANT)
  Q_PROPERTY(QVariantMap editing READ editing NOTIFY editingChanged)

 public:
  TranscriptScreenModel(ReviewUI::ReviewTranscript transcript, ReviewUI::TranscriptPlayback& playback,
                        QObject* playbackObject, TranscriptActions actions, Modes::FeaturePolicy features,
                        ReviewUI::TranscriptFilter filter = {}, QObject* parent = nullptr);

  // A new transcript from the application; the screen's state stays.
  void setTranscript(ReviewUI::ReviewTranscript transcript);
  const ReviewUI::ReviewTranscript& transcript() const { return transcript_; }
  const ReviewUI::TranscriptFilter& filter() const { return filter_; }
  std::optional<double> cursorSeconds() const { return cursor_; }
  std::optional<TolvaCore::Uuid> editingSegment() const { return editing_; }
  bool isCorrecting() const { return isCorrecting_; }
  const PlayingPlace& playing() const { return playing_; }

  QVariantList rows() const { return rows_; }
  QVariantList chips() const;
  QVariantList speakerChips() const;
  QVariantMap header() const;
  QVariantMap navigator() const;
  QString activeSegment() const;
  int activeWordStart() const { return activeWordRange().first; }
  int activeWordEnd() const { return activeWordRange().second; }
  bool isFollowing() const { return isFollowing_; }
  bool isPlaying() const { return playback_.isPlaying(); }
  QString positionText() const;
  QString durationText() const;
  QString rateText() const;
  double progress() const;
  bool isReading() const { return transcript_.isVerified && !isCorrecting_; }
  QString approvalControl() const;
  QString approvedMenuItem() const;
  bool isConfirmingApproval() const { return isConfirmingApproval_; }
  QString approvalMessage() const;
  bool offersTranscribeAgain() const { return static_cast<bool>(actions_.onTranscribeAgain); }
  bool offersRecordingExport() const { return static_cast<bool>(actions_.onExportRecording); }
  QVariantMap editing() const;

  // A fixed text of the review screens by its key.
  Q_INVOKABLE QString text(const QString& key) const;
  // Filter chips and speaker chips by their place in the lists.
  Q_INVOKABLE void chooseChip(int index);
  Q_INVOKABLE void chooseSpeakerChip(int index);
  // The glyphs of a segment's laid-out text, each {x, y, width, height,
  // lineY, lineHeight, offset} in the row's coordinates.
  Q_INVOKABLE void measure(const QString& segment, const QVariantList& glyphs);
  // A tap on a segment row: plays from the word under the point, else from
  // the segment's start.
  Q_INVOKABLE void tap(const QString& segment, double x, double y);
  // A completed touch and hold: opens the correction, unless reading.
  Q_INVOKABLE void hold(const QString& segment);
  Q_INVOKABLE void openChapter(const QString& chapter);
  Q_INVOKABLE void goToNextToCheck();
  Q_INVOKABLE void goToNextChapter();
  // The navigator's onward button.
  Q_INVOKABLE void navigate();
  Q_INVOKABLE void editActivePart();
  Q_INVOKABLE void correct();
  Q_INVOKABLE void endCorrecting();
  Q_INVOKABLE void confirmApproval();
  Q_INVOKABLE void answerApproval(bool approves);
  Q_INVOKABLE void chooseApprovedMenuItem();
  // The correction sheet's answers.
  Q_INVOKABLE void saveCorrection(const QString& text, bool isChecked);
  Q_INVOKABLE void cancelCorrection();
  // The playback bar and following.
  Q_INVOKABLE void togglePlaying();
  Q_INVOKABLE void skip(double seconds) { playback_.skip(seconds); }
  Q_INVOKABLE void nextRate() { playback_.setRate(playback_.nextRate()); }
  Q_INVOKABLE void seekFraction(double fraction);
  Q_INVOKABLE void stopFollowing();
  Q_INVOKABLE void resumeFollowing();
  Q_INVOKABLE void nameSpeakers() { call(actions_.onNameSpeakers); }
  Q_INVOKABLE void showQuality() { call(actions_.onShowQuality); }
  Q_INVOKABLE void exportTranscript() { call(actions_.onExport); }
  Q_INVOKABLE void exportRecording() { call(actions_.onExportRecording); }
  Q_INVOKABLE void transcribeAgain() { call(actions_.onTranscribeAgain); }

 signals:
  void rowsChanged();
  void transcriptChanged();
  void navigatorChanged();
  void activeSegmentChanged();
  void activeWordChanged();
  void followingChanged();
  void playbackChanged();
  void modeChanged();
  void editingChanged();
  // Bring the row at this index into view.
  void scrollRequested(int row);
  // The transcript became approved while shown.
  void approved();

 private slots:
  void track();
  void playingChanged();

 private:
  static void call(const std::function<void()>& action) {
    if (action) action();
  }
  std::pair<int, int> activeWordRange() const;
  const ReviewUI::ReviewSegment* segmentNamed(const QString& id) const;
  void setFilter(ReviewUI::TranscriptFilter filter);
  void rebuildRows();
  void play(const ReviewUI::ReviewSegment& segment, std::optional<double> from);
  void edit(const ReviewUI::ReviewSegment& segment);
  void setCursor(double seconds);
  void setFollowing(bool following);
  void setEditing(std::optional<TolvaCore::Uuid> editing);
  void scrollTo(const ReviewUI::ReviewItemID& item);
  void followActive();
  bool rowsShow(const TolvaCore::Uuid& segment) const;

  ReviewUI::ReviewTranscript transcript_;
  ReviewUI::TranscriptPlayback& playback_;
  QPointer<QObject> playbackObject_;
  const TranscriptActions actions_;
  const Modes::FeaturePolicy features_;
  ReviewUI::TranscriptFilter filter_;
  std::vector<ReviewUI::TranscriptRow> rowValues_;
  QVariantList rows_;
  std::vector<ReviewUI::ReviewSegment> segments_;
  std::vector<double> starts_;
  ReviewUI::CheckQueue queue_;
  PlayingPlace playing_;
  std::optional<double> cursor_;
  std::optional<TolvaCore::Uuid> editing_;
  std::map<TolvaCore::Uuid, WordFinder> finders_;
  bool isFollowing_ = true;
  bool isCorrecting_ = false;
  bool isConfirmingApproval_ = false;
  bool wasPlaying_ = false;
};

}  // namespace tolva::TouchReview
