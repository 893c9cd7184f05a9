#include "RecordingScreens/Samples/SampleRecording.hpp"

namespace tolva::RecordingScreens {

SampleRecording::SampleRecording(std::shared_ptr<DesktopRecording::MacRecording> service, QObject* parent)
    : QObject(parent),
      calls_(std::make_unique<ScreenRuntime::EngineCalls>()),
      recording_(std::make_unique<DesktopRecording::MacRecordingModel>(
          std::move(service), DesktopRecording::MacRecordingSettings{}, std::vector<TolvaCore::LanguageCode>{"en", "de"},
          "en", *calls_)),
      screen_(std::make_unique<RecordingScreenModel>(*recording_, *calls_)) {}

SampleRecording::~SampleRecording() {
  // The screen model goes first, then the recording it shows; the pool last
  // waits for what they still had running.
  screen_.reset();
  recording_.reset();
}

}  // namespace tolva::RecordingScreens
