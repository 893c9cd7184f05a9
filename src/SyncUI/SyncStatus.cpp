#include "SyncUI/SyncStatus.hpp"

namespace tolva::SyncUI {

double SyncTransfer::fraction() const {
  if (bytesTotal >= 1) {
    const double value = static_cast<double>(bytesDone) / static_cast<double>(bytesTotal);
    if (value <= 0) return 0;
    return value > 1 ? 1 : value;
  }
  if (recordingsTotal >= 1) return static_cast<double>(recordingsDone) / static_cast<double>(recordingsTotal);
  return 0;
}

const SyncStatus& SyncStatus::off() {
  static const SyncStatus status{};
  return status;
}

bool SyncStatus::hasStatusToShow() const {
  return isOn && (!problems.empty() || transfer || needsLibraryKey);
}

std::optional<SyncHomeCard> homeCard(const SyncStatus& status, bool isProgressHidden) {
  if (!status.isOn) return std::nullopt;
  if (!status.problems.empty()) return SyncHomeCard(status.problems.front());
  if (!status.transfer || isProgressHidden) return std::nullopt;
  return SyncHomeCard(*status.transfer);
}

}  // namespace tolva::SyncUI
