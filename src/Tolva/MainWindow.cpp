#include "Tolva/MainWindow.hpp"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>

#include <stdexcept>
#include <string>

namespace tolva::Tolva {

QQuickWindow& showMainWindow(QQmlApplicationEngine& engine, const MainWindowTexts& texts) {
  std::string failures;
  QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& warnings) {
    for (const auto& warning : warnings) failures += warning.toString().toStdString() + "\n";
  });
  engine.setInitialProperties({
      {"title", QString::fromStdString(texts.title)},
      {"emptyLibraryTitle", QString::fromStdString(texts.emptyLibraryTitle)},
      {"emptyLibraryDetail", QString::fromStdString(texts.emptyLibraryDetail)},
  });
  engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Tolva/Tolva/qml/MainWindow.qml")));
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (!window) throw std::runtime_error("the main window could not be made:\n" + failures);
  window->show();
  return *window;
}

QByteArray drawToPNG(QQuickWindow& window) {
  // A window just shown is laid out by the event loop with its first frame;
  // a picture taken sooner shows it unarranged.
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  QTimer::singleShot(std::chrono::seconds(10), &loop, &QEventLoop::quit);
  loop.exec();
  const QImage picture = window.grabWindow();
  if (picture.isNull()) throw std::runtime_error("the main window could not be drawn");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) throw std::runtime_error("the main window's picture could not be encoded");
  return bytes;
}

}  // namespace tolva::Tolva
