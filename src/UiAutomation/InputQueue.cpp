#include "UiAutomation/InputQueue.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

// Exported by Qt GUI for its own test library: offers a key to the
// application's shortcut map the way a key from the window system is offered,
// which an event sent to a window straight would skip. True when a shortcut
// took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text, bool autorepeat,
                                               ushort count);

namespace tolva::UiAutomation {

namespace {

constexpr auto activationLimit = std::chrono::seconds(2);
constexpr int activationPoll = 10;  // milliseconds

ulong timestamp() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return static_cast<ulong>(clock.elapsed());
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

void InputQueue::click(QQuickWindow& window, QPointF point) {
  add({&window, false, [point](QWindow& target) {
         auto& quick = static_cast<QQuickWindow&>(target);
         sendMouse(quick, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
         sendMouse(quick, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
         sendMouse(quick, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
       }});
}

void InputQueue::clickBySignal(QQuickItem& item) {
  add({item.window(), false, [item = QPointer<QQuickItem>(&item)](QWindow&) {
         if (item) QMetaObject::invokeMethod(item, "clicked");
       }});
}

void InputQueue::type(QWindow& window, QQuickItem* item, const QString& text) {
  add({&window, true, [item = QPointer<QQuickItem>(item), hadItem = item != nullptr, text](QWindow& target) {
         if (hadItem && !item) return;
         if (item) item->forceActiveFocus(Qt::OtherFocusReason);
         for (const QChar character : text)
           // Qt's key codes of printable characters are their upper-case forms.
           sendKey(target, character.toUpper().unicode(), Qt::NoModifier, QString(character));
       }});
}

void InputQueue::key(QWindow& window, QQuickItem* item, QKeyCombination key) {
  add({&window, true, [item = QPointer<QQuickItem>(item), hadItem = item != nullptr, key](QWindow& target) {
         if (hadItem && !item) return;
         if (item) item->forceActiveFocus(Qt::OtherFocusReason);
         QObject* focused = target.focusObject() ? target.focusObject() : &target;
         if (qt_sendShortcutOverrideEvent(focused, timestamp(), key.key(), key.keyboardModifiers(), {}, false, 1))
           return;
         sendKey(target, key.key(), key.keyboardModifiers(), {});
       }});
}

void InputQueue::add(Input input) {
  if (input.needsKeyboard && input.window) input.window->requestActivate();
  if (waiting_.empty()) headSince_ = std::chrono::steady_clock::now();
  waiting_.push_back(std::move(input));
  if (scheduled_) return;
  scheduled_ = true;
  // Queued, so it comes after the events already posted.
  QTimer::singleShot(0, this, &InputQueue::deliverDue);
}

void InputQueue::deliverDue() {
  scheduled_ = false;
  while (!waiting_.empty()) {
    Input& head = waiting_.front();
    if (head.window && head.needsKeyboard && !head.window->isActive() &&
        std::chrono::steady_clock::now() - headSince_ < activationLimit) {
      scheduled_ = true;
      QTimer::singleShot(activationPoll, this, &InputQueue::deliverDue);
      return;
    }
    const Input input = std::move(head);
    waiting_.pop_front();
    headSince_ = std::chrono::steady_clock::now();
    if (input.window) input.deliver(*input.window);
  }
}

}  // namespace tolva::UiAutomation
