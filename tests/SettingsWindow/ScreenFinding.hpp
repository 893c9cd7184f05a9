#pragma once
// The settings window's sample screens by name, and waiting on a condition
// while the screen runs.
#include "ScreenTest/Screen.hpp"
#include "SettingsWindow/Screens/SettingsWindowScreens.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QProcess>
#include <QTimer>
#include <QLineEdit>
#include <QComboBox>
#include <QApplication>

#include <functional>
#include <stdexcept>

namespace tolva::SettingsWindow::Testing {

// The widget application the screens and the print dialog need, made
// before anything else starts an event loop.
inline void ensureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "settings-window-test";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

inline TolvaUI::GalleryScreen sampleScreen(const QString& name) {
  for (auto& screen : settingsWindowScreens())
    if (screen.name == name) return screen;
  throw std::runtime_error("no sample screen " + name.toStdString());
}

inline bool waitUntil(ScreenTest::Screen& screen, const std::function<bool()>& done, int milliseconds = 5000) {
  for (int waited = 0; waited < milliseconds; waited += 20) {
    if (done()) return true;
    screen.wait(20);
  }
  return done();
}

inline bool shown(ScreenTest::Screen& screen, const QString& name) {
  return screen.has(name) && screen.item(name).isVisible();
}

// The item named `name` inside the item named `within`: the sync pane keeps a
// hidden recovery key sheet of its own whose items share their names with
// the turn-on sheet's.
inline QQuickItem* visibleNamed(QQuickItem* item, const QString& name) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == name) return item;
  for (auto* child : item->childItems())
    if (auto* found = visibleNamed(child, name)) return found;
  return nullptr;
}

inline QQuickItem* findWithin(ScreenTest::Screen& screen, const QString& within, const QString& name) {
  return screen.has(within) ? visibleNamed(&screen.item(within), name) : nullptr;
}

inline bool shownWithin(ScreenTest::Screen& screen, const QString& within, const QString& name) {
  return findWithin(screen, within, name) != nullptr;
}

// A click at the centre of that item, as Screen::click does for the first of a name.
inline void clickWithin(ScreenTest::Screen& screen, const QString& within, const QString& name) {
  screen.render();
  auto* target = findWithin(screen, within, name);
  ASSERT_NE(target, nullptr) << name.toStdString() << " in " << within.toStdString();
  const auto centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
  QTest::mouseClick(&screen.host().window(), Qt::LeftButton, {}, centre);
  QCoreApplication::processEvents();
}

// Answers the next print dialog as a user printing to a PDF file would:
// the file printer, the given file, then "Print".
inline void printNextDialogTo(const QString& pdf) {
  QTimer::singleShot(200, [pdf] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no print dialog opened";
      return;
    }
    if (auto* printers = dialog->findChild<QComboBox*>("printers")) printers->setCurrentIndex(printers->count() - 1);
    if (auto* file = dialog->findChild<QLineEdit*>("filename")) file->setText(pdf);
    dialog->accept();
  });
}

// The text pdftotext reads from the file.
inline QString pdfText(const QString& path) {
  QProcess reader;
  reader.start("pdftotext", {"-layout", path, "-"});
  reader.waitForFinished(10000);
  return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace tolva::SettingsWindow::Testing
