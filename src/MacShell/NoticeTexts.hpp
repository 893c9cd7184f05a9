#pragma once
// The titles and messages of the main window's two alerts: one for the
// application model's notices, one for the desktop application's own.
#include "AppModel/Notice.hpp"
#include "MacApp/MacNotice.hpp"

#include <string>
#include <vector>

namespace tolva::MacShell {

struct AlertText {
  std::string title;
  std::string message;
  bool operator==(const AlertText&) const = default;
};

AlertText noticeText(AppModel::Notice notice, const std::string& language = "en");

// The names joined as the locale writes a list that means "all of these"
// ("a and b", "a, b, and c" in English). Names are shown as they are.
std::string conjunctiveList(const std::vector<std::string>& names, const std::string& locale);

// The alert of files that could not be read: their names in one sentence.
AlertText importFailedText(const std::vector<std::string>& names, const std::string& locale = "en");
AlertText noLanguagePackText(const std::string& language = "en");
AlertText recordingNotSavedText(const std::string& language = "en");
AlertText exportFailedText(const std::string& language = "en");
AlertText noRecordingToExportText(const std::string& language = "en");
// The desktop application's own notices, by their case.
AlertText macNoticeText(const MacApp::MacNotice& notice, const std::string& locale = "en");

}  // namespace tolva::MacShell
