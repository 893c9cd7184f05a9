#pragma once
#include "Capture/Recorder.hpp"
#include "Capture/RecorderEvent.hpp"
#include "TolvaCore/EventQueue.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/RecordingManifest.hpp"

#include <memory>
#include <optional>
#include <string>

namespace tolva::RecordingControl {

// What the recorder controller needs of a single-track recorder. Every
// operation blocks its caller until the recorder has done it, so the
// controller calls them off the main thread; the recorder serialises them.
class RecorderDriving {
 public:
  virtual ~RecorderDriving() = default;
  // The recorder's events; read once, by one reader, from any thread.
  virtual TolvaCore::EventQueue<Capture::RecorderEvent>& events() = 0;
  // Throws Capture::RecorderError (or another error) when recording cannot begin.
  virtual void start() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual TolvaCore::Marker addMarker(TolvaCore::Marker::Kind kind, std::optional<std::string> title) = 0;
  // The finished recording; throws when the recording cannot be stopped.
  virtual TolvaCore::RecordingManifest stop() = 0;
};

// The capture module's recorder behind that interface.
class CaptureRecorderDriver final : public RecorderDriving {
 public:
  explicit CaptureRecorderDriver(std::unique_ptr<Capture::Recorder> recorder) : recorder_(std::move(recorder)) {}

  TolvaCore::EventQueue<Capture::RecorderEvent>& events() override { return recorder_->events(); }
  void start() override { recorder_->start(); }
  void pause() override { recorder_->pause(); }
  void resume() override { recorder_->resume(); }
  TolvaCore::Marker addMarker(TolvaCore::Marker::Kind kind, std::optional<std::string> title) override {
    return recorder_->addMarker(kind, std::move(title));
  }
  TolvaCore::RecordingManifest stop() override { return recorder_->stop(); }

 private:
  std::unique_ptr<Capture::Recorder> recorder_;
};

}  // namespace tolva::RecordingControl
