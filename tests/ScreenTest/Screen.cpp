#include "ScreenTest/Screen.hpp"

#include "Gallery/ScreenCatalog.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace tolva::ScreenTest {

namespace {

// Made before the first host: the offscreen platform needs no display.
void ensureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "screen-test";
  static char* argv[] = {name, nullptr};
  // A widget application: the print dialog some screens open needs one, and
  // QtTest's mouse events take the application to be one once widgets are linked.
  new QApplication(argc, argv);
}

QQuickItem* find(QQuickItem* item, const QString& objectName) {
  if (item->objectName() == objectName) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = find(child, objectName)) return found;
  return nullptr;
}

}  // namespace

Screen::Screen(const QString& name, const Gallery::ShowOptions& options) {
  ensureApplication();
  host_ = std::make_unique<Gallery::ScreenHost>();
  host_->show(Gallery::screenNamed(name), options);
}

Screen::Screen(const TolvaUI::GalleryScreen& screen, const Gallery::ShowOptions& options) {
  ensureApplication();
  host_ = std::make_unique<Gallery::ScreenHost>();
  host_->show(screen, options);
}

bool Screen::has(const QString& objectName) { return find(host_->window().contentItem(), objectName) != nullptr; }

bool Screen::isShown(const QString& objectName) {
  for (const QQuickItem* item = find(host_->window().contentItem(), objectName); item; item = item->parentItem())
    if (!item->isVisible()) return false;
  return has(objectName);
}

QQuickItem& Screen::item(const QString& objectName) {
  QQuickItem* found = find(host_->window().contentItem(), objectName);
  if (!found) {
    ADD_FAILURE() << "No item is named " << objectName.toStdString();
    throw std::runtime_error("missing item " + objectName.toStdString());
  }
  return *found;
}

QVariant Screen::property(const QString& objectName, const char* property) {
  return item(objectName).property(property);
}

QString Screen::text(const QString& objectName) { return property(objectName, "text").toString(); }

QPoint Screen::centre(const QString& objectName) {
  // Layouts place an item that has just appeared only when the next frame
  // is polished; taking a frame first keeps a click from landing where the
  // item is not yet.
  host_->render();
  QQuickItem& target = item(objectName);
  return target.mapToScene(QPointF(target.width() / 2, target.height() / 2)).toPoint();
}

void Screen::click(const QString& objectName) {
  QTest::mouseClick(&host_->window(), Qt::LeftButton, {}, centre(objectName));
  QCoreApplication::processEvents();
}

void Screen::press(const QString& objectName) {
  QTest::mousePress(&host_->window(), Qt::LeftButton, {}, centre(objectName));
  QCoreApplication::processEvents();
}

void Screen::release(const QString& objectName) {
  QTest::mouseRelease(&host_->window(), Qt::LeftButton, {}, centre(objectName));
  QCoreApplication::processEvents();
}

void Screen::type(const QString& objectName, const QString& text) {
  host_->window().requestActivate();
  item(objectName).forceActiveFocus();
  // One press and release per character, as a keyboard sends them.
  for (const QChar c : text) QTest::keyClick(&host_->window(), c.toLatin1());
  QCoreApplication::processEvents();
}

void Screen::wait(int milliseconds) { QTest::qWait(milliseconds); }

bool Screen::waitFor(const std::function<bool()>& done, int milliseconds) {
  for (int waited = 0; waited < milliseconds; waited += 20) {
    if (done()) return true;
    wait(20);
  }
  return done();
}

QImage Screen::render() { return host_->render(); }

QImage Screen::render(const QString& objectName) {
  QQuickItem& target = item(objectName);
  const QRectF area = target.mapRectToScene(QRectF(0, 0, target.width(), target.height()));
  // Whole pixels inside the item only, so an item at a fractional position
  // brings none of its surroundings' edge pixels.
  const QPoint topLeft(static_cast<int>(std::ceil(area.left())), static_cast<int>(std::ceil(area.top())));
  const QPoint bottomRight(static_cast<int>(std::floor(area.right())), static_cast<int>(std::floor(area.bottom())));
  return render().copy(QRect(topLeft, bottomRight - QPoint(1, 1)));
}

QObject* Screen::sample() { return host_->root().property("sample").value<QObject*>(); }

bool isBlank(const QImage& image) {
  if (image.isNull()) return true;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return false;
  return true;
}

int countPixels(const QImage& image, const QColor& color, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - color.red()) <= tolerance && std::abs(pixel.green() - color.green()) <= tolerance &&
          std::abs(pixel.blue() - color.blue()) <= tolerance)
        ++count;
    }
  return count;
}

int differingPixels(const QImage& a, const QImage& b, int tolerance) {
  if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance ||
          std::abs(p.blue() - q.blue()) > tolerance || std::abs(p.alpha() - q.alpha()) > tolerance)
        ++count;
    }
  return count;
}

}  // namespace tolva::ScreenTest
