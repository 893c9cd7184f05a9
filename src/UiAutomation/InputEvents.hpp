#pragma once
#include <QKeyCombination>
#include <QPointF>
#include <QString>

class QQuickWindow;
class QWindow;

namespace tolva::UiAutomation {

// Input as a user gives it, queued behind the events already waiting so that
// the actions of successive requests arrive in order. Nothing happens when
// the window is gone by the time the events are due.

// The pointer moves to `point` (in the window's scene) and the left button
// is pressed and released there.
void queueClick(QQuickWindow& window, QPointF point);

// One key press and release per character of `text`, to the window's
// focused item.
void queueText(QWindow& window, const QString& text);

// The key with its modifiers: first offered to the application's shortcuts,
// as the platform does with a real key, then to the focused item.
void queueKey(QWindow& window, QKeyCombination key);

}  // namespace tolva::UiAutomation
