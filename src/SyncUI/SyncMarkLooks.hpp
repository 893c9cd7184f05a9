#pragma once
// What the cloud button and a recording's sync mark show.
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/SyncStatus.hpp"

#include <string>

namespace tolva::SyncUI {

// Only whether problems are listed counts; nothing else of the status.
struct CloudButtonLook {
  bool needsYou = false;
  std::string symbol;
  std::string accessibilityLabel;
  bool operator==(const CloudButtonLook&) const = default;
};

CloudButtonLook cloudButtonLook(const SyncStatus& status);

// A transfer under way reads as a percentage in the accent colour; a wait
// as a quiet sentence; sound held only in the cloud as a symbol whose
// spoken label names this device.
struct RecordingMarkLook {
  enum class Style { progress, waiting, symbol };
  Style style = Style::waiting;
  std::string text;  // empty for the symbol
  std::string symbol;
  std::string accessibilityLabel;
  bool operator==(const RecordingMarkLook&) const = default;
};

RecordingMarkLook recordingMarkLook(const SyncRecordingMark& mark, DeviceKind kind, const std::string& locale);

}  // namespace tolva::SyncUI
