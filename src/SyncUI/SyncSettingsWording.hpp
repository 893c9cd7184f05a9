#pragma once
// The words of the sync settings page: its status line and device rows.
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/SyncStatus.hpp"
#include "TolvaCore/Calendar.hpp"

#include <string>

namespace tolva::SyncUI {

// Off; else the first problem's card title; else waiting for the key; else
// the transfer's counts; else waiting for iCloud; else "Up to date", with the
// last sync's time when known.
std::string syncStatusText(const SyncStatus& status, DeviceKind kind, TolvaCore::Date now, const std::string& locale,
                           const TolvaCore::Calendar& calendar);
// "Transcribes · also prepares recordings from other devices", "Reads and records only"…
std::string deviceTierText(const SyncDevice& device);

}  // namespace tolva::SyncUI
