#include "UiAutomation/InputEvents.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>

#include <functional>

// Exported by Qt GUI for its own test library: offers a key to the
// application's shortcut map the way a key from the window system is offered,
// which an event sent to a window straight would skip. True when a shortcut
// took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text, bool autorepeat,
                                               ushort count);

namespace tolva::UiAutomation {

namespace {

ulong timestamp() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return static_cast<ulong>(clock.elapsed());
}

// Runs `deliver` once the events already queued have been handled, if the
// window still exists then.
template <class Window>
void whenDue(Window& window, std::function<void(Window&)> deliver) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [target = QPointer<Window>(&window), deliver = std::move(deliver)] {
        if (target) deliver(*target);
      },
      Qt::QueuedConnection);
}

void sendMouse(QQuickWindow& window, QEvent::Type type, QPointF point, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QMouseEvent event(type, point, point, window.mapToGlobal(point), button, buttons, Qt::NoModifier);
  event.setTimestamp(timestamp());
  QCoreApplication::sendEvent(&window, &event);
}

void sendKey(QWindow& window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    event.setTimestamp(timestamp());
    QCoreApplication::sendEvent(&window, &event);
  }
}

}  // namespace

void queueClick(QQuickWindow& window, QPointF point) {
  whenDue<QQuickWindow>(window, [point](QQuickWindow& target) {
    sendMouse(target, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    sendMouse(target, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
  });
}

void queueText(QWindow& window, const QString& text) {
  whenDue<QWindow>(window, [text](QWindow& target) {
    for (const QChar character : text)
      // Qt's key codes of printable characters are their upper-case forms.
      sendKey(target, character.toUpper().unicode(), Qt::NoModifier, QString(character));
  });
}

void queueKey(QWindow& window, QKeyCombination key) {
  whenDue<QWindow>(window, [key](QWindow& target) {
    QObject* focused = target.focusObject() ? target.focusObject() : &target;
    if (qt_sendShortcutOverrideEvent(focused, timestamp(), key.key(), key.keyboardModifiers(), {}, false, 1)) return;
    sendKey(target, key.key(), key.keyboardModifiers(), {});
  });
}

}  // namespace tolva::UiAutomation
