#pragma once
// Engine operations block their caller, so a screen model never calls one on
// the main thread: it hands the call to `EngineCalls::run`, which runs it on a
// worker and brings its outcome back to the model on the main thread.
#include "ScreenRuntime/Outcome.hpp"
#include "TolvaCore/StopToken.hpp"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tolva::ScreenRuntime {

// A small pool of workers for blocking engine calls. Create, use and destroy
// it on the main thread; the models it serves live there too.
class EngineCalls {
 public:
  explicit EngineCalls(int workers = 4);
  // Asks every call still running to stop, waits for them to return and
  // delivers nothing more.
  ~EngineCalls();
  EngineCalls(const EngineCalls&) = delete;
  EngineCalls& operator=(const EngineCalls&) = delete;

  // Runs `work(token)` on a worker and then calls `done(Outcome)` on the main
  // thread with what it returned or threw (the exception unchanged). `done`
  // is not called when `receiver` has been destroyed or a stop was requested
  // on `stop` by then; either also stops the token the work is given, as does
  // the destruction of this pool. `receiver` lives on the main thread.
  template <class Work, class Done>
  void run(QObject* receiver, TolvaCore::StopToken stop, Work work, Done done);

  // Waits until every call handed over so far has returned from its work
  // (its outcome may still be on its way to the main thread).
  void waitForWorkers();

 private:
  // What a call shares between the main thread and its worker.
  struct Call {
    struct Forward {
      TolvaCore::StopSource target;
      void operator()() const { target.request_stop(); }
    };
    TolvaCore::StopSource source;
    std::optional<std::stop_callback<Forward>> fromCaller;
    std::optional<std::stop_callback<Forward>> fromShutdown;
    QPointer<QObject> receiver;
    QMetaObject::Connection watch;
  };

  std::shared_ptr<Call> begin(QObject* receiver, TolvaCore::StopToken stop);
  void start(std::function<void()> task);
  // Queues `deliver` for the main thread; it runs only while the call is
  // still wanted.
  template <class Deliver>
  void post(std::shared_ptr<Call> call, Deliver deliver);

  QObject postbox_;  // on the main thread: where outcomes arrive
  TolvaCore::StopSource shutdown_;
  QThreadPool workers_;
};

template <class Work, class Done>
void EngineCalls::run(QObject* receiver, TolvaCore::StopToken stop, Work work, Done done) {
  using Result = std::invoke_result_t<Work&, TolvaCore::StopToken>;
  struct Task {
    Work work;
    Done done;
  };
  auto call = begin(receiver, std::move(stop));
  auto task = std::make_shared<Task>(Task{std::move(work), std::move(done)});
  start([this, call, task] {
    auto outcome = [&] {
      try {
        if constexpr (std::is_void_v<Result>) {
          task->work(call->source.get_token());
          return Outcome<void>::success();
        } else {
          return Outcome<Result>::success(task->work(call->source.get_token()));
        }
      } catch (...) {
        return Outcome<Result>::failure(std::current_exception());
      }
    }();
    post(call, [task, outcome = std::make_shared<Outcome<Result>>(std::move(outcome))] {
      task->done(std::move(*outcome));
    });
  });
}

template <class Deliver>
void EngineCalls::post(std::shared_ptr<Call> call, Deliver deliver) {
  QMetaObject::invokeMethod(
      &postbox_,
      [call, deliver = std::move(deliver)] {
        QObject::disconnect(call->watch);
        // Checked here, on the main thread, so nothing arrives after a model
        // has cancelled the call or gone away.
        if (!call->receiver || call->source.stop_requested()) return;
        deliver();
      },
      Qt::QueuedConnection);
}

}  // namespace tolva::ScreenRuntime
