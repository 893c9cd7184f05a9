#pragma once
#ifndef Q_MOC_RUN
#include "DesktopRecording/MacRecordingModel.hpp"
#include "RecordingScreens/Quick/RecordingScreenModel.hpp"
#endif

#include <QObject>

#include <memory>

namespace tolva::RecordingScreens {

// A recording model with its screen model over a given service, owning the
// engine call pool they run on; for the gallery and the screen tests.
class SampleRecording : public QObject {
 public:
  SampleRecording(std::shared_ptr<DesktopRecording::MacRecording> service, QObject* parent = nullptr);
  ~SampleRecording() override;

  DesktopRecording::MacRecordingModel& recording() { return *recording_; }
  RecordingScreenModel& screen() { return *screen_; }

 private:
  std::unique_ptr<ScreenRuntime::EngineCalls> calls_;
  std::unique_ptr<DesktopRecording::MacRecordingModel> recording_;
  std::unique_ptr<RecordingScreenModel> screen_;
};

}  // namespace tolva::RecordingScreens
