#pragma once
// Fixed example values for the touch flow screens, so each can be shown
// without a library. Every call makes new identifiers; dates count back from
// `today` in whole days.
#include "DeviceCapacity/RecordingSpace.hpp"
#include "RecordFlowUI/ConversationSetup.hpp"
#include "RecordFlowUI/MeetingSetup.hpp"
#include "RecordingControl/FlowValues.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Marker.hpp"

#include <vector>

namespace tolva::RecordFlowUI {

// What a preview recorder starts with for one mode; it rests at `levelDB`.
struct SampleRecording {
  double elapsedSeconds = 0;
  float levelDB = 0;
  RecordingControl::RecordingLevelState levelState = RecordingControl::RecordingLevelState::fine;
  std::vector<TolvaCore::Marker> markers;
};

struct RecordFlowSamples {
  TolvaCore::Date today;
  static constexpr double day = 86400;

  RecordingControl::FolderRef patientFolder() const;
  RecordingControl::FolderRef groupFolder() const;
  RecordingControl::FolderRef courseFolder() const;
  RecordingControl::FolderRef generalFolder() const;

  RecordingControl::FolderScreenState patientFolderScreen() const;
  RecordingControl::FolderScreenState groupFolderScreen() const;
  RecordingControl::FolderScreenState courseFolderScreen() const;
  RecordingControl::FolderScreenState generalFolderScreen() const;

  RecordingControl::RecordingContext context(TolvaCore::RecordingMode mode) const;
  SampleRecording recording(TolvaCore::RecordingMode mode) const;
  MeetingSetup meetingSetup() const;
  ConversationSetup conversationSetup() const;
};

}  // namespace tolva::RecordFlowUI
