#pragma once
#include "UiAutomation/InputQueue.hpp"

#include <QJsonObject>

#include <filesystem>

namespace tolva::UiAutomation {

// The answers to automation requests, given on the main thread at once: a
// request never waits for the application, the test asks again until what
// it expects has happened. A request is an object with "command":
//   "windows"                          the top-level windows
//   "find"       objectName            whether and where the object is
//   "property"   objectName, name      a property's value
//   "click"      objectName            a click at the item's centre
//   "type"       text [, objectName]   the text typed: focus to the item
//                                      first, or without one into the focused
//                                      item of the window with the keyboard,
//                                      else of the first one shown (a field
//                                      that has no name, such as a dialog's
//                                      location field opened by its shortcut)
//   "key"        key [, objectName]    a key such as "Ctrl+N" or "Return", to
//                                      the item, else the window with the
//                                      keyboard, else the first one shown
//   "screenshot" file, window | objectName   a PNG of the window, named `file`
//                                      in the automation folder
// Answers carry "ok": true and their values, or "ok": false and "error".
class AutomationCommands {
 public:
  // Screenshots go to `folder` only.
  explicit AutomationCommands(std::filesystem::path folder) : folder_(std::move(folder)) {}

  QJsonObject answer(const QJsonObject& request);

 private:
  QJsonObject carriedOut(const QJsonObject& request);
  QJsonObject click(const QJsonObject& request);
  QJsonObject type(const QJsonObject& request);
  QJsonObject key(const QJsonObject& request);

  std::filesystem::path folder_;
  InputQueue input_;
};

}  // namespace tolva::UiAutomation
