#pragma once
#ifndef Q_MOC_RUN
#include "ReviewUI/ReviewSegment.hpp"
#include "ReviewUI/SpeakerLabel.hpp"
#include "ReviewUI/TranscriptPlayback.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TouchCorrection/EditSegmentActions.hpp"
#include "TouchCorrection/SegmentReplay.hpp"
#include "TouchCorrection/SplitOffset.hpp"
#endif

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tolva::TouchCorrection {

// The part correction screen: a draft of one part (text, speaker, checked
// mark) kept while the user works, the text selection for a split, the
// original's section and the replay of the part. It writes nothing: every
// outcome leaves through the actions and the host closes or moves the
// screen. Main thread only.
class CorrectionScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the host with a part, its speakers, a playback and actions")

  Q_PROPERTY(QString timeRange READ timeRange CONSTANT)
  Q_PROPERTY(QString draftText READ draftText NOTIFY draftChanged)
  Q_PROPERTY(bool isChecked READ isChecked NOTIFY draftChanged)
  Q_PROPERTY(QVariantList speakerChoices READ speakerChoices NOTIFY draftChanged)
  Q_PROPERTY(bool picksWithChips READ picksWithChips CONSTANT)
  Q_PROPERTY(QStringList concernNotes READ concernNotes NOTIFY draftChanged)
  Q_PROPERTY(bool canSplit READ canSplit NOTIFY splitChanged)
  // Empty while the cursor marks where the second part begins.
  Q_PROPERTY(QString splitHint READ splitHint NOTIFY splitChanged)
  Q_PROPERTY(bool showsMerge READ showsMerge CONSTANT)
  Q_PROPERTY(bool showsSwap READ showsSwap CONSTANT)
  Q_PROPERTY(bool showsOriginal READ showsOriginal NOTIFY showsOriginalChanged)
  Q_PROPERTY(QString originalRowTitle READ originalRowTitle NOTIFY showsOriginalChanged)
  Q_PROPERTY(QString machineText READ machineText CONSTANT)
  Q_PROPERTY(QString machineSpeakerLine READ machineSpeakerLine NOTIFY draftChanged)
  Q_PROPERTY(bool offersOriginalText READ offersOriginalText NOTIFY draftChanged)
  Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
  Q_PROPERTY(bool isRightToLeft READ isRightToLeft CONSTANT)
  Q_PROPERTY(bool isReplaying READ isReplaying NOTIFY replayingChanged)
  Q_PROPERTY(QString replayTitle READ replayTitle NOTIFY replayingChanged)

 public:
  CorrectionScreenModel(ReviewUI::ReviewSegment segment, std::vector<ReviewUI::ReviewSpeaker> speakers,
                        TolvaCore::LanguageCode language, bool canMergeWithPrevious, bool hasNextToCheck,
                        bool showsOriginal, ReviewUI::TranscriptPlayback& playback, QObject* playbackObject,
                        EditSegmentActions actions, QObject* parent = nullptr);

  const TouchReview::SegmentDraft& draft() const { return draft_; }
  std::optional<std::int64_t> splitOffset() const;

  QString timeRange() const;
  QString draftText() const { return QString::fromStdString(draft_.text); }
  bool isChecked() const { return draft_.isChecked; }
  QVariantList speakerChoices() const;
  bool picksWithChips() const;
  QStringList concernNotes() const;
  bool canSplit() const { return splitOffset().has_value(); }
  QString splitHint() const;
  bool showsMerge() const { return canMergeWithPrevious_; }
  bool showsSwap() const { return static_cast<bool>(actions_.onSwapSpeakers); }
  bool showsOriginal() const { return showsOriginal_; }
  QString originalRowTitle() const;
  QString machineText() const { return QString::fromStdString(segment_.machineText); }
  QString machineSpeakerLine() const;
  bool offersOriginalText() const { return draft_.text != segment_.machineText; }
  QString saveTitle() const;
  bool isRightToLeft() const { return isRightToLeft_; }
  bool isReplaying() const { return replay_.isReplaying(); }
  QString replayTitle() const;

  Q_INVOKABLE QString text(const QString& key) const;
  // What the text field reports: its text, and its selection in UTF-16
  // positions (start == end for the cursor) or none.
  Q_INVOKABLE void setText(const QString& text);
  Q_INVOKABLE void select(int start, int end);
  Q_INVOKABLE void clearSelection();
  Q_INVOKABLE void chooseSpeaker(int index);
  Q_INVOKABLE void toggleChecked();
  Q_INVOKABLE void toggleOriginal();
  Q_INVOKABLE void useOriginalText();
  Q_INVOKABLE void splitAtCursor();
  Q_INVOKABLE void mergeWithPrevious();
  Q_INVOKABLE void swapSpeakers();
  Q_INVOKABLE void save();
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void replay();

 signals:
  void draftChanged();
  void splitChanged();
  void showsOriginalChanged();
  void replayingChanged();

 private slots:
  void positionChanged();
  void playingChanged();

 private:
  void setDraft(TouchReview::SegmentDraft draft);
  void setSelection(std::optional<std::vector<SelectedRange>> selection);

  const ReviewUI::ReviewSegment segment_;
  const std::vector<ReviewUI::ReviewSpeaker> speakers_;
  const bool canMergeWithPrevious_;
  const bool hasNextToCheck_;
  const bool isRightToLeft_;
  const EditSegmentActions actions_;
  TouchReview::SegmentDraft draft_;
  std::optional<std::vector<SelectedRange>> selection_;
  bool showsOriginal_;
  SegmentReplay replay_;
};

}  // namespace tolva::TouchCorrection
