#pragma once
// Every text of the screen that tells a device it cannot transcribe, built
// from its kind, the blocker and the sync situation. The desktop edition's
// kind (`mac`) is worded "this computer".
#include "DeviceCapacity/DeviceAssessment.hpp"

#include <optional>
#include <string>

namespace tolva::LanguagesUI {

struct DeviceNotSupportedWording {
  DeviceCapacity::DeviceKind kind = DeviceCapacity::DeviceKind::mac;
  DeviceCapacity::TranscriptionBlocker blocker;
  bool isSyncOn = false;
  bool offersSync = false;

  // None when the assessment names no blocker: the device transcribes, even slowly.
  static std::optional<DeviceNotSupportedWording> of(const DeviceCapacity::DeviceAssessment& assessment,
                                                     bool isSyncOn, bool offersSync);

  std::string headline() const;
  // Names the device's real figures: its whole gigabytes, or its measured
  // minutes per hour in display rounding.
  std::string reason() const;
  std::string transcribeHereLine() const;
  std::string syncParagraph() const;
  std::string continueTitle() const;
  // The two things the device still does, in order.
  static std::string readsLine();
  static std::string recordsLine();

  bool operator==(const DeviceNotSupportedWording&) const = default;
};

}  // namespace tolva::LanguagesUI
