#pragma once
#include <QList>
#include <QString>

class QObject;
class QQuickWindow;
class QWindow;

namespace tolva::UiAutomation {

// The application's top-level windows, in the order Qt keeps them; the
// index in this list is how requests name a window.
QList<QWindow*> applicationWindows();

struct FoundObject {
  QObject* object = nullptr;
  QQuickWindow* window = nullptr;  // the window whose scene holds it
};

// The object named `objectName` in any Qt Quick window, searched breadth
// first from each window's content item over child items and their other
// children, which holds open popups and dialogs (in the window's overlay) and
// the popup objects themselves. Several objects share a name where a view is
// repeated or a page is kept hidden: the first one shown wins, else the first
// found. None when no object has the name.
FoundObject findObject(const QString& objectName);

}  // namespace tolva::UiAutomation
