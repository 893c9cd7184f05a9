#include "Tolva/WindowLoading.hpp"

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

QQuickWindow& loadWindow(QQmlApplicationEngine& engine, const QString& view, const QVariantMap& properties) {
  std::string failures;
  const auto connection =
      QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& warnings) {
        for (const auto& warning : warnings) failures += warning.toString().toStdString() + "\n";
      });
  const int before = engine.rootObjects().size();
  engine.setInitialProperties(properties);
  engine.load(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Tolva/Tolva/qml/") + view + ".qml"));
  QObject::disconnect(connection);
  auto* window = engine.rootObjects().size() > before ? qobject_cast<QQuickWindow*>(engine.rootObjects().last())
                                                      : nullptr;
  if (!window) throw std::runtime_error("the window " + view.toStdString() + " could not be made:\n" + failures);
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
  if (picture.isNull()) throw std::runtime_error("the window could not be drawn");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) throw std::runtime_error("the window's picture could not be encoded");
  return bytes;
}

}  // namespace tolva::Tolva
