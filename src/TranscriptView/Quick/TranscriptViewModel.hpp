#pragma once
#ifndef Q_MOC_RUN
#include "TranscriptView/TranscriptFind.hpp"
#include "TranscriptView/TranscriptSession.hpp"
#endif

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tolva::TranscriptView {

// The transcript view of one session: its rows, find, playback following,
// corrections with undo, approval and export, over the session's review.
// Every correction leaves as one segment edit; the rows show the transcript
// the session answers afterwards. Main thread only.
class TranscriptViewModel final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made with a session")
  Q_PROPERTY(bool hasTranscript READ hasTranscript NOTIFY transcriptChanged)
  Q_PROPERTY(QString title READ title NOTIFY transcriptChanged)
  Q_PROPERTY(QString placesToCheck READ placesToCheck NOTIFY transcriptChanged)
  Q_PROPERTY(bool showsApproval READ showsApproval CONSTANT)
  Q_PROPERTY(bool isVerified READ isVerified NOTIFY transcriptChanged)
  Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY transcriptChanged)
  Q_PROPERTY(bool isRightToLeft READ isRightToLeft NOTIFY transcriptChanged)
  Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
  Q_PROPERTY(QVariantList speakers READ speakers NOTIFY transcriptChanged)
  Q_PROPERTY(bool isFinding READ isFinding WRITE setFinding NOTIFY findChanged)
  Q_PROPERTY(QString findText READ findText WRITE setFindText NOTIFY findChanged)
  Q_PROPERTY(QString findCounter READ findCounter NOTIFY findChanged)
  Q_PROPERTY(bool hasMatches READ hasMatches NOTIFY findChanged)
  Q_PROPERTY(int foundIndex READ foundIndex NOTIFY findChanged)
  Q_PROPERTY(QString selectedMatch READ selectedMatch NOTIFY findChanged)
  Q_PROPERTY(QString editing READ editing NOTIFY itemsChanged)
  Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
  Q_PROPERTY(QString current READ current NOTIFY playbackChanged)
  Q_PROPERTY(int currentWord READ currentWord NOTIFY playbackChanged)
  Q_PROPERTY(double position READ position NOTIFY playbackChanged)
  Q_PROPERTY(double duration READ duration NOTIFY playbackChanged)
  Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY playbackChanged)
  Q_PROPERTY(QString positionText READ positionText NOTIFY playbackChanged)
  Q_PROPERTY(bool canExportRecording READ canExportRecording NOTIFY transcriptChanged)
  Q_PROPERTY(QString soundNote READ soundNote NOTIFY transcriptChanged)
  Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
  Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoChanged)
  Q_PROPERTY(QString undoText READ undoText NOTIFY undoChanged)

 public:
  TranscriptViewModel(TranscriptSession& session, bool showsApproval, std::string locale = "en_US",
                      QObject* parent = nullptr);

  bool hasTranscript() const { return transcript_.has_value(); }
  QString title() const;
  QString placesToCheck() const;
  bool showsApproval() const { return showsApproval_; }
  bool isVerified() const { return transcript_ && transcript_->isVerified; }
  bool isReadOnly() const;
  bool isRightToLeft() const;
  QVariantList items() const { return items_; }
  QVariantList speakers() const;
  bool isFinding() const { return isFinding_; }
  void setFinding(bool finding);
  QString findText() const { return findText_; }
  void setFindText(const QString& text);
  QString findCounter() const;
  bool hasMatches() const { return !found_.matches.empty(); }
  int foundIndex() const { return static_cast<int>(foundIndex_); }
  QString selectedMatch() const;
  QString editing() const { return editing_; }
  QString draft() const { return draft_; }
  void setDraft(const QString& draft);
  QString current() const { return current_; }
  int currentWord() const;
  double position() const { return session_.playback().currentTime(); }
  double duration() const { return session_.playback().duration(); }
  bool isPlaying() const { return session_.playback().isPlaying(); }
  QString positionText() const;
  bool canExportRecording() const { return session_.isAudioReady(); }
  QString soundNote() const;
  bool canUndo() const { return undo_.canUndo(); }
  bool canRedo() const { return undo_.canRedo(); }
  QString undoText() const { return undo_.undoText(); }

  // The row's actions.
  Q_INVOKABLE void play(double seconds);
  Q_INVOKABLE void beginEditing(const QString& segment);
  Q_INVOKABLE void save();
  Q_INVOKABLE void cancel();
  // -1 for no speaker.
  Q_INVOKABLE void setSpeaker(const QString& segment, int speaker);
  Q_INVOKABLE void setChecked(const QString& segment, bool isChecked);
  Q_INVOKABLE void joinWithPrevious(const QString& segment);
  Q_INVOKABLE void split(const QString& segment, int offset);
  Q_INVOKABLE QString segmentText(const QString& segment) const;
  // Puts the segment's text on the clipboard as plain text.
  Q_INVOKABLE void copySegment(const QString& segment) const;

  Q_INVOKABLE void findNext() { moveMatch(+1); }
  Q_INVOKABLE void findPrevious() { moveMatch(-1); }
  Q_INVOKABLE void togglePlayback();
  Q_INVOKABLE void seek(double seconds) { session_.playback().seek(seconds); }
  Q_INVOKABLE void approve() { session_.approve(); }
  Q_INVOKABLE void renameSpeaker(int speaker, const QString& name);
  Q_INVOKABLE void undo() { undo_.undo(); }
  Q_INVOKABLE void redo() { undo_.redo(); }

  TranscriptSession& session() { return session_; }
  const std::optional<ReviewUI::ReviewTranscript>& transcript() const { return transcript_; }

 signals:
  void transcriptChanged();
  void itemsChanged();
  void findChanged();
  void draftChanged();
  void playbackChanged();
  void undoChanged();
  // Asks the view to bring a segment into view.
  void scrollTo(const QString& segment);

 private:
  void reload();
  void rebuildItems();
  void refind();
  void moveMatch(int step);
  void followPlayback();
  void setCurrent(const QString& current);
  void sendUndoable(const ReviewUI::SegmentEdit& edit, const ReviewUI::SegmentEdit& inverse);
  std::optional<ReviewUI::ReviewSegment> segment(const QString& id) const;

  TranscriptSession& session_;
  const bool showsApproval_;
  const std::string locale_;
  std::optional<ReviewUI::ReviewTranscript> transcript_;
  std::vector<ReviewUI::ReviewSegment> segments_;
  QVariantList items_;
  bool isFinding_ = false;
  QString findText_;
  TranscriptFind found_;
  std::int64_t foundIndex_ = 0;
  QString editing_;
  QString draft_;
  QString current_;
  QUndoStack undo_;
};

}  // namespace tolva::TranscriptView
