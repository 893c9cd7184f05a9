#pragma once
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace tolva::MacApp {

// Runs `ask(answer)` on `context`'s thread and waits here until `answer` is
// called there; none when `context` is gone before it could answer, or once
// `abandoned` is set (its owner is going away and will answer no more). For
// a worker that needs the main thread's models: never call it on that thread.
template <class T, class Ask>
std::optional<T> answerFromMainThread(QObject* context, const std::atomic<bool>& abandoned, Ask ask) {
  auto promise = std::make_shared<std::promise<T>>();
  auto future = promise->get_future();
  QMetaObject::invokeMethod(
      context,
      [promise, ask = std::move(ask)]() mutable {
        ask([promise](T value) { promise->set_value(std::move(value)); });
      },
      Qt::QueuedConnection);
  while (future.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
    if (abandoned) return std::nullopt;
  try {
    return future.get();
  } catch (const std::future_error&) {
    return std::nullopt;  // the call was dropped with its context
  }
}

}  // namespace tolva::MacApp
