#pragma once
#ifndef Q_MOC_RUN
#include "TranscriptView/TranscriptSession.hpp"
#endif

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tolva::TranscriptView {

// Hands a session's transcript text or sound file to the desktop: "Save a
// copy…" to a file the user chooses, "Copy" to the clipboard, "Open with…"
// through the desktop's handler. Each finished hand-over is noted in the
// audit log with the way it went. Main thread only.
class Sharing final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made with a session")
  Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
  Q_PROPERTY(QString noticeDetail READ noticeDetail NOTIFY noticeChanged)
  Q_PROPERTY(bool isExporting READ isExporting NOTIFY exportingChanged)
  // Where the save dialog of a pending "Save a copy…" opens, and the file it
  // offers there.
  Q_PROPERTY(QUrl saveFolder READ saveFolder NOTIFY destinationChanged)
  Q_PROPERTY(QUrl suggestedFile READ suggestedFile NOTIFY destinationChanged)
  // The dialog's own accept button says "Open" even when it saves.
  Q_PROPERTY(QString saveLabel READ saveLabel CONSTANT)

 public:
  // Opens a file with the desktop's handler; false when none took it.
  using Opener = std::function<bool(const QUrl&)>;
  enum class Way { saveCopy, copy, openWith };

  // `privateFolder` holds the transcript text handed to another
  // application; it is made 0700 when missing.
  Sharing(TranscriptSession& session, std::filesystem::path privateFolder, Opener opener, std::string locale = "en_US",
          QObject* parent = nullptr);

  QString notice() const { return notice_; }
  QString noticeDetail() const { return noticeDetail_; }
  bool isExporting() const { return isExporting_; }
  QUrl saveFolder() const { return saveFolder_; }
  QUrl suggestedFile() const { return suggestedFile_; }
  QString saveLabel() const;

  // `way` is "save", "copy" or "open".
  Q_INVOKABLE void shareTranscript(const QString& way);
  // Pauses playback, writes the sound file, then shares it.
  Q_INVOKABLE void shareRecording(const QString& way);
  // The file chosen for a pending "Save a copy…"; written 0600. A file URL
  // or an absolute path without a scheme; anything else is refused.
  Q_INVOKABLE void saveTo(const QUrl& destination);
  Q_INVOKABLE void dismissNotice();

 signals:
  void noticeChanged();
  void exportingChanged();
  void destinationChanged();
  // Asks the view for the file to save to.
  void chooseDestination(const QString& suggestedName);
  // A hand-over finished.
  void shared();

 private:
  struct Item {
    std::optional<std::string> text;
    std::optional<std::filesystem::path> file;
    bool isRecording() const { return file.has_value(); }
  };

  void share(Item item, Way way);
  void finish(const Item& item, Way way);
  void setNotice(const QString& title, const QString& detail);
  void noticeFailure(bool isRecording);
  std::optional<std::filesystem::path> writeTranscript(const std::string& text) const;

  TranscriptSession& session_;
  const std::filesystem::path privateFolder_;
  const Opener opener_;
  const std::string locale_;
  std::optional<Item> pending_;
  QString notice_, noticeDetail_;
  QUrl saveFolder_, suggestedFile_;
  bool isExporting_ = false;
};

}  // namespace tolva::TranscriptView
