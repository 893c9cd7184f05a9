#pragma once

namespace tolva::RecordingControl {
struct RecordingSnapshot;
}

namespace tolva::AppModel {

// Shows a recording in progress outside the application's windows. The
// desktop has none; main thread.
class RecordingPresenting {
 public:
  virtual ~RecordingPresenting() = default;
  virtual void present(const RecordingControl::RecordingSnapshot& snapshot) = 0;
  virtual void endPresentation() = 0;
};

}  // namespace tolva::AppModel
