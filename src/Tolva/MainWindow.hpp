#pragma once
#include "Tolva/MainWindowTexts.hpp"

#include <QByteArray>

class QQmlApplicationEngine;
class QQuickWindow;

namespace tolva::Tolva {

// Loads the main window's view into `engine`, which owns it, and shows it.
// Throws std::runtime_error with Qt's messages when the view cannot be made.
QQuickWindow& showMainWindow(QQmlApplicationEngine& engine, const MainWindowTexts& texts);

// Draws `window` as it stands and encodes the picture as PNG. Throws
// std::runtime_error when nothing could be drawn.
QByteArray drawToPNG(QQuickWindow& window);

}  // namespace tolva::Tolva
