#pragma once
#include <QByteArray>
#include <QString>
#include <QVariantMap>

class QQmlApplicationEngine;
class QQuickWindow;

namespace tolva::Tolva {

// Loads the application's view `view` ("MainWindow") into `engine`, which
// owns it, with its initial `properties`; the window is not shown yet.
// Throws std::runtime_error with Qt's messages when the view cannot be made.
QQuickWindow& loadWindow(QQmlApplicationEngine& engine, const QString& view, const QVariantMap& properties = {});

// Draws `window` as it stands and encodes the picture as PNG. Throws
// std::runtime_error when nothing could be drawn.
QByteArray drawToPNG(QQuickWindow& window);

}  // namespace tolva::Tolva
