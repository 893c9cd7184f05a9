#pragma once
// Only the recorder's names: its headers clash with Qt's keywords, and this
// one is read by headers that Qt's meta-object compiler reads.
#include <functional>
#include <memory>

namespace tolva::Capture {
struct RecorderConfiguration;
}
namespace tolva::RecordingControl {
class RecorderDriving;
}

namespace tolva::AppModel {

// Makes a microphone recorder for a configuration: the voice sample of
// setup and the recordings started in the application. May throw
// Capture::RecorderError when there is nothing to record with.
using MakeRecorder =
    std::function<std::unique_ptr<RecordingControl::RecorderDriving>(const Capture::RecorderConfiguration&)>;

// The desktop's: PipeWire's default microphone, with the clock that keeps
// counting through sleep, the system's wall clock and PipeWire's answer for
// the microphone. The connection to PipeWire is made by the first recorder
// and shared; without a PipeWire session making a recorder throws
// Capture::RecorderError::engineFailed.
MakeRecorder desktopMicrophoneRecorders();

}  // namespace tolva::AppModel
