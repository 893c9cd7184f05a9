#pragma once
#include "RecordFlowUI/Quick/RecordingControlling.hpp"

#ifndef Q_MOC_RUN
#include "RecordingControl/LevelCaution.hpp"
#include "RecordingControl/RecordingControls.hpp"
#include "ScreenRuntime/ScreenClock.hpp"
#endif

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tolva::RecordFlowUI {

// The live recording screen of the touch edition: follows a recorder,
// reacts to its level, space and pause changes, keeps the dismissed level
// caution, the note of a gap just closed (for 8 seconds) and the
// press-and-hold that ends the recording (1.5 seconds on the screen clock),
// and ends the recording once. Main thread only; every property notifies
// through `changed`.
class RecordingScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with its recorder")

  Q_PROPERTY(QString contextLine READ contextLine CONSTANT)
  Q_PROPERTY(QString holdKind READ holdKind NOTIFY changed)
  Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
  Q_PROPERTY(bool dotIsLive READ dotIsLive NOTIFY changed)
  Q_PROPERTY(QString clockText READ clockText NOTIFY changed)
  Q_PROPERTY(int clockPointSize READ clockPointSize NOTIFY changed)
  Q_PROPERTY(QString pausedForText READ pausedForText NOTIFY changed)
  Q_PROPERTY(double levelFraction READ levelFraction NOTIFY changed)
  Q_PROPERTY(QString levelState READ levelStateName NOTIFY changed)
  Q_PROPERTY(QString levelValueText READ levelValueText NOTIFY changed)
  Q_PROPERTY(QString cautionText READ cautionText NOTIFY changed)
  Q_PROPERTY(QString lowSpaceText READ lowSpaceText NOTIFY changed)
  Q_PROPERTY(QString resumedNote READ resumedNote NOTIFY changed)
  Q_PROPERTY(QVariantMap interruption READ interruption NOTIFY changed)
  Q_PROPERTY(bool showsChapters READ showsChapters CONSTANT)
  Q_PROPERTY(QVariantList chapterRows READ chapterRows NOTIFY changed)
  Q_PROPERTY(bool showsTimeline READ showsTimeline NOTIFY changed)
  Q_PROPERTY(double timelineWidth READ timelineWidth WRITE setTimelineWidth NOTIFY changed)
  Q_PROPERTY(QVariantList timelineMarks READ timelineMarks NOTIFY changed)
  Q_PROPERTY(QString timelineSummary READ timelineSummary NOTIFY changed)
  Q_PROPERTY(QString markerSummary READ markerSummary NOTIFY changed)
  Q_PROPERTY(QVariantList markerButtons READ markerButtons CONSTANT)
  Q_PROPERTY(int buttonRowLeastWidth READ buttonRowLeastWidth CONSTANT)
  Q_PROPERTY(QString holdToFinishTitle READ holdToFinishTitle NOTIFY changed)
  Q_PROPERTY(QString carryOnTitle READ carryOnTitle NOTIFY changed)
  Q_PROPERTY(QString finishAndSaveTitle READ finishAndSaveTitle NOTIFY changed)
  Q_PROPERTY(QString stoppedReason READ stoppedReason NOTIFY changed)
  Q_PROPERTY(QString savedText READ savedText NOTIFY changed)
  Q_PROPERTY(bool isFinishing READ isFinishing NOTIFY changed)
  Q_PROPERTY(bool isPressingFinish READ isPressingFinish NOTIFY changed)
  Q_PROPERTY(bool asksToConfirm READ asksToConfirm NOTIFY changed)

 public:
  using WallNow = std::function<TolvaCore::Date()>;

  // `recorder`, `clock` and `now` must outlive the model.
  RecordingScreenModel(RecordingControl::RecordingContext context, RecordingControlling& recorder,
                       bool usesTherapyWording, ScreenRuntime::ScreenClock& clock, WallNow now,
                       QObject* parent = nullptr);

  static constexpr double finishHoldSeconds = 1.5;
  static constexpr double finishHoldDrift = 60;
  static constexpr double resumedNoteSeconds = 8;

  QString contextLine() const;
  QString holdKind() const;
  QString statusText() const;
  bool dotIsLive() const;
  QString clockText() const;
  int clockPointSize() const;
  QString pausedForText() const;
  double levelFraction() const;
  QString levelStateName() const;
  QString levelValueText() const;
  QString cautionText() const;
  QString lowSpaceText() const;
  QString resumedNote() const;
  QVariantMap interruption() const;
  bool showsChapters() const { return controls_.showsChapters; }
  QVariantList chapterRows() const;
  bool showsTimeline() const { return !recorder_.pauses().empty(); }
  double timelineWidth() const { return timelineWidth_; }
  void setTimelineWidth(double width);
  QVariantList timelineMarks() const;
  QString timelineSummary() const;
  QString markerSummary() const;
  QVariantList markerButtons() const;
  int buttonRowLeastWidth() const;
  QString holdToFinishTitle() const;
  QString carryOnTitle() const;
  QString finishAndSaveTitle() const;
  QString stoppedReason() const;
  QString savedText() const;
  bool isFinishing() const { return isFinishing_; }
  bool isPressingFinish() const { return isPressingFinish_; }
  bool asksToConfirm() const { return asksToConfirm_; }

  Q_INVOKABLE void pause();
  Q_INVOKABLE void resume();
  // `kind` is the marker kind's position: moment, chapter, audience question.
  Q_INVOKABLE void addMarker(int kind);
  Q_INVOKABLE void dismissCaution();
  // The press-and-hold: down, moved by (dx, dy) from where it went down, up.
  Q_INVOKABLE void pressFinish();
  Q_INVOKABLE void moveFinishPress(double dx, double dy);
  Q_INVOKABLE void releaseFinish();
  // Assistive technologies end through a confirmation instead.
  Q_INVOKABLE void askToConfirm();
  Q_INVOKABLE void answerConfirmation(bool endRecording);
  Q_INVOKABLE void finishAndSave() { startFinishing(); }
  // The one way the recording ends; a second call does nothing.
  void startFinishing();

 signals:
  void changed();
  // The recorder has ended the recording; the host takes the screen away.
  void finished();
  // A marker was added or removed: the host's haptic.
  void markersCountChanged();

 private:
  void onPausesChanged();
  void followHold();

  const RecordingControl::RecordingContext context_;
  RecordingControlling& recorder_;
  const bool therapy_;
  const RecordingControl::RecordingControls controls_;
  ScreenRuntime::ScreenClock& clock_;
  WallNow now_;

  RecordingControl::CautionTracker caution_;
  bool isFinishing_ = false;
  std::optional<RecordingControl::RecordingPause> justResumed_;
  ScreenRuntime::ScreenTimer resumedTimer_;
  ScreenRuntime::ScreenTimer heldTicker_;
  bool isPressingFinish_ = false;
  ScreenRuntime::ScreenTimer finishPress_;
  bool asksToConfirm_ = false;
  std::size_t pauseCount_;
  std::size_t markerCount_;
  double timelineWidth_ = 0;
};

}  // namespace tolva::RecordFlowUI
