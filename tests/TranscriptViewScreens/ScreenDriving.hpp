#pragma once
// Driving the transcript screens beyond plain clicks: right and double
// clicks, menu entries found by their text, the chosen file of a save.
#include "TranscriptViewScreens/TranscriptScreen.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace tolva::TranscriptView::Testing {

inline QPoint centreOf(QQuickItem& item) {
  return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

inline void rightClick(Screen& screen, const QString& objectName) {
  screen.render();
  QTest::mouseClick(&screen.window(), Qt::RightButton, {}, centreOf(screen.item(objectName)));
  QCoreApplication::processEvents();
}

inline void doubleClick(Screen& screen, const QString& objectName) {
  screen.render();
  const auto at = centreOf(screen.item(objectName));
  QTest::mouseDClick(&screen.window(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
}

// A visible item showing `text`, such as a submenu's entry.
inline QQuickItem* withText(QQuickItem* item, const QString& text) {
  if (item->isVisible() && item->property("text").toString() == text) return item;
  for (auto* child : item->childItems())
    if (auto* found = withText(child, text)) return found;
  return nullptr;
}

inline void clickText(Screen& screen, const QString& text) {
  screen.render();
  auto* found = withText(screen.window().contentItem(), text);
  ASSERT_NE(found, nullptr) << text.toStdString();
  QTest::mouseClick(&screen.window(), Qt::LeftButton, {}, centreOf(*found));
  QCoreApplication::processEvents();
}

// Answers "Save a copy…" with `file`, as the save dialog does once the user
// has chosen it (the desktop's dialog is not driven offscreen).
inline void chooseFile(Screen& screen, const QString& file) {
  auto* sharing = screen.sample()->property("sharing").value<QObject*>();
  ASSERT_NE(sharing, nullptr);
  // A sound is written first.
  ASSERT_TRUE(processEventsUntil([&] { return !sharing->property("isExporting").toBool(); }));
  QMetaObject::invokeMethod(sharing, "saveTo", Q_ARG(QUrl, QUrl::fromLocalFile(file)));
  QCoreApplication::processEvents();
}

}  // namespace tolva::TranscriptView::Testing
