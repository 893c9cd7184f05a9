#pragma once
// One credit of the acknowledgements sheet, as the sheet lays it out: plain
// texts shown as they are, the licence by its name and address, and the
// credit's own addresses in order.
#include <string>
#include <vector>

namespace tolva::SettingsWindow {

struct Credit {
  std::string name;
  std::string role;
  std::string notice;
  std::string licenceName;
  std::string licenceLink;
  std::vector<std::string> links;
  bool operator==(const Credit&) const = default;
};

}  // namespace tolva::SettingsWindow
