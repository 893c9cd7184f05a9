#include "KeysUI/Quick/CodeScanner.hpp"

#include "KeysUI/CodeReader.hpp"
#include "KeysUI/VideoFrameCodes.hpp"

#include <QMediaDevices>

namespace tolva::KeysUI {

CodeScanner::CodeScanner(Source source, QObject* parent) : QObject(parent) {
  if (source == Source::cameraWhenPresent && !QMediaDevices::videoInputs().isEmpty()) {
    camera_ = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    session_.setCamera(camera_.get());
  }
}

CodeScanner::~CodeScanner() {
  if (camera_) camera_->stop();
}

void CodeScanner::setVideoSink(QVideoSink* sink) {
  if (sink == sink_) return;
  disconnect(frames_);
  sink_ = sink;
  if (camera_) {
    session_.setVideoSink(sink);
    if (sink) {
      frames_ = connect(sink, &QVideoSink::videoFrameChanged, this, &CodeScanner::readFrame);
      camera_->start();
    } else {
      camera_->stop();
    }
  }
  emit videoSinkChanged();
}

void CodeScanner::readFrame(const QVideoFrame& frame) {
  // Frames that come while one is decoded are skipped: the next will do.
  if (decoding_) return;
  decoding_ = true;
  calls_.run(
      this, {}, [frame](TolvaCore::StopToken) { return readCodes(frame); },
      [this](ScreenRuntime::Outcome<std::vector<std::string>> outcome) {
        decoding_ = false;
        hand(outcome.value());
      });
}

void CodeScanner::readPicture(const QUrl& file) {
  const auto codes = readCodesFromFile(file.isLocalFile() ? file.toLocalFile() : file.toString());
  setPictureHadNoCode(codes.empty());
  // A picture is chosen on purpose: its code goes on even when it is the last one read.
  if (!codes.empty()) lastCode_.clear();
  hand(codes);
}

void CodeScanner::hand(const std::vector<std::string>& codes) {
  if (codes.empty()) return;
  const QString code = QString::fromStdString(codes.front());
  if (code == lastCode_) return;
  lastCode_ = code;
  emit codeFound(code);
}

void CodeScanner::setPictureHadNoCode(bool value) {
  if (value == pictureHadNoCode_) return;
  pictureHadNoCode_ = value;
  emit pictureHadNoCodeChanged();
}

}  // namespace tolva::KeysUI
