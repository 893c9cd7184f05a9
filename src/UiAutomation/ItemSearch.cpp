#include "UiAutomation/ItemSearch.hpp"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <deque>

namespace tolva::UiAutomation {

namespace {

// Items carry their own visibility; popups and other objects say it
// through a "visible" property when they have one.
bool isShown(QObject* object) {
  if (auto* item = qobject_cast<QQuickItem*>(object)) return item->isVisible();
  return object->property("visible").toBool();
}

}  // namespace

QList<QWindow*> applicationWindows() { return QGuiApplication::topLevelWindows(); }

FoundObject findObject(const QString& objectName) {
  FoundObject firstFound;
  for (QWindow* window : applicationWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick) continue;
    QSet<QObject*> seen;
    std::deque<QObject*> waiting{quick->contentItem()};
    while (!waiting.empty()) {
      QObject* object = waiting.front();
      waiting.pop_front();
      if (!object || seen.contains(object)) continue;
      seen.insert(object);
      if (object->objectName() == objectName) {
        if (window->isVisible() && isShown(object)) return {object, quick};
        if (!firstFound.object) firstFound = {object, quick};
      }
      if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems()) waiting.push_back(child);
      for (QObject* child : object->children()) waiting.push_back(child);
    }
  }
  return firstFound;
}

}  // namespace tolva::UiAutomation
