#pragma once
// The one place where the privacy promises are worded. Each function gives
// the sentences' keys in reading order; `joinedText` makes one text of them.
#include "DeviceCapacity/DeviceKind.hpp"
#include "TolvaUI/Layout.hpp"

#include <string>
#include <vector>

namespace tolva::SettingsUI {

struct PrivacyWording {
  TolvaUI::LibraryReach reach = TolvaUI::LibraryReach::thisDevice;
  DeviceCapacity::DeviceKind kind = DeviceCapacity::DeviceKind::mac;

  std::vector<std::string> networkParagraphs() const;
  std::vector<std::string> summaryParagraphs() const;
  std::vector<std::string> backupParagraphs() const;
  static std::vector<std::string> iCloudParagraphs();
  std::string setupPromise() const;
  std::string offlineSentence() const;
  std::vector<std::string> deletionParagraphs() const;
  static std::string shareMessage();

  bool operator==(const PrivacyWording&) const = default;
};

}  // namespace tolva::SettingsUI
