#pragma once
// The application's windows by identifier: "main" (the main window),
// "recording" (the floating window of a running recording) and "settings".
// Opening one shows it, brings it forward and gives it the focus.
#include <QObject>
#include <QString>

#include <map>
#include <string>

class QQuickWindow;

namespace tolva::Tolva {

class WindowSet : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void add(const std::string& id, QQuickWindow& window);
  QQuickWindow* window(const std::string& id) const;
  // Unknown identifiers open nothing.
  void open(const std::string& id);
  // Whether any of the windows is shown.
  bool anyVisible() const;

 private:
  std::map<std::string, QQuickWindow*> windows_;
};

}  // namespace tolva::Tolva
