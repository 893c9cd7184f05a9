#pragma once
// The code scanner of the scan-code screens: QR codes read from the camera
// (frames of the view's video sink, decoded with zbar one at a time on a
// worker) or, where no camera exists, from a picture file the user picks.
// It hands each code it reads to `codeFound` on the main thread; a code read
// again from the next frames is not handed on twice in a row. Main thread
// only.
#include "ScreenRuntime/EngineCalls.hpp"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>
#include <vector>

namespace tolva::KeysUI {

class CodeScanner : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the screen's host")
  Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)
  // The sink of the view that shows the camera; the camera runs while set.
  Q_PROPERTY(QVideoSink* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
  // The last picture file held no code.
  Q_PROPERTY(bool pictureHadNoCode READ pictureHadNoCode NOTIFY pictureHadNoCodeChanged)

 public:
  enum class Source { cameraWhenPresent, picturesOnly };

  explicit CodeScanner(Source source = Source::cameraWhenPresent, QObject* parent = nullptr);
  ~CodeScanner() override;

  bool hasCamera() const { return camera_ != nullptr; }
  QVideoSink* videoSink() const { return sink_; }
  void setVideoSink(QVideoSink* sink);
  bool pictureHadNoCode() const { return pictureHadNoCode_; }

  // Reads the first code of a picture file (a local file URL).
  Q_INVOKABLE void readPicture(const QUrl& file);

 signals:
  void codeFound(const QString& code);
  void videoSinkChanged();
  void pictureHadNoCodeChanged();

 private:
  void readFrame(const QVideoFrame& frame);
  void hand(const std::vector<std::string>& codes);
  void setPictureHadNoCode(bool value);

  std::unique_ptr<QCamera> camera_;
  QMediaCaptureSession session_;
  QPointer<QVideoSink> sink_;
  QMetaObject::Connection frames_;
  bool decoding_ = false;
  QString lastCode_;
  bool pictureHadNoCode_ = false;
  ScreenRuntime::EngineCalls calls_{1};
};

}  // namespace tolva::KeysUI
