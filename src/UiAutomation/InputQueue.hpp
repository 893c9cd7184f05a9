#pragma once
#include <QKeyCombination>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>

class QQuickItem;
class QQuickWindow;
class QWindow;

namespace tolva::UiAutomation {

// Input as a user gives it, delivered in the order asked and behind the
// events already waiting. Keyboard input waits (a short while) for its
// window to become active, as the window system activates it only later:
// until then Qt gives no item the keyboard focus, and shortcuts of the
// window do not apply. Input for a window that is gone is dropped.
// Main thread only.
class InputQueue : public QObject {
 public:
  // The pointer moves to `point` (in the window's scene) and the left button
  // is pressed and released there.
  void click(QQuickWindow& window, QPointF point);
  // The item's own clicked signal, for an item the pointer cannot reach.
  void clickBySignal(QQuickItem& item);
  // Each character of `text` pressed and released: in `item`, which first
  // takes the keyboard focus, when one is given, else in the window's
  // focused item.
  void type(QWindow& window, QQuickItem* item, const QString& text);
  // The key with its modifiers, to `item` when one is given, else to the
  // window's focused item: first offered to the application's shortcuts, as
  // the platform does with a real key.
  void key(QWindow& window, QQuickItem* item, QKeyCombination key);

 private:
  struct Input {
    QPointer<QWindow> window;
    bool needsKeyboard = false;
    std::function<void(QWindow&)> deliver;
  };

  void add(Input input);
  void deliverDue();

  std::deque<Input> waiting_;
  bool scheduled_ = false;
  std::chrono::steady_clock::time_point headSince_;
};

}  // namespace tolva::UiAutomation
