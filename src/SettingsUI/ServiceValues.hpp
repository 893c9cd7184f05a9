#pragma once
// The values the settings screens exchange with their services.
#include "TolvaCore/RawEnumeration.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tolva::SettingsUI {

enum class BiometryKind { none, faceID, touchID, opticID };

// "Face ID", "Touch ID", "Optic ID"; empty for `none`.
std::string biometryName(BiometryKind kind);

struct DeviceSecurityStatus {
  bool hasPasscode = false;
  BiometryKind biometry = BiometryKind::none;
  bool operator==(const DeviceSecurityStatus&) const = default;
};

struct DownloadPace {
  double bytesPerSecond = 0;
  std::optional<double> secondsRemaining;
  bool operator==(const DownloadPace&) const = default;
};

struct PackDownloadProgress {
  double fraction = 0;
  std::optional<std::int64_t> totalBytes;
  std::optional<DownloadPace> pace;
  bool operator==(const PackDownloadProgress&) const = default;
};

struct NotEnoughSpace {
  std::int64_t neededBytes = 0;
  std::int64_t availableBytes = 0;
  bool operator==(const NotEnoughSpace&) const = default;
};
enum class DownloadStop { noConnection, failed, cancelled };
// Why a pack download ended without the pack.
using PackDownloadFailure = std::variant<NotEnoughSpace, DownloadStop>;

struct UnfinishedDownload {
  bool isRunning = false;
  double fraction = 0;
  bool operator==(const UnfinishedDownload&) const = default;
};

struct VoiceEnrolmentUpdate {
  double elapsed = 0;
  double level = 0;
  bool operator==(const VoiceEnrolmentUpdate&) const = default;
};

enum class VoiceEnrolmentFailure { microphoneDenied, tooShort, failed };

}  // namespace tolva::SettingsUI

namespace tolva::TolvaCore {
template <>
struct RawCases<SettingsUI::BiometryKind> {
  static constexpr bool listable = true;
  static constexpr RawCase<SettingsUI::BiometryKind> table[] = {
      {SettingsUI::BiometryKind::none, "none"},
      {SettingsUI::BiometryKind::faceID, "faceID"},
      {SettingsUI::BiometryKind::touchID, "touchID"},
      {SettingsUI::BiometryKind::opticID, "opticID"},
  };
};
}  // namespace tolva::TolvaCore
