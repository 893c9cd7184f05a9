#include "ScreenRuntime/EngineCalls.hpp"

#include "TolvaCore/Precondition.hpp"

namespace tolva::ScreenRuntime {

EngineCalls::EngineCalls(int workers) {
  TolvaCore::precondition(workers > 0, "an engine pool needs a worker");
  workers_.setMaxThreadCount(workers);
}

EngineCalls::~EngineCalls() {
  shutdown_.request_stop();
  workers_.waitForDone();
}

void EngineCalls::waitForWorkers() { workers_.waitForDone(); }

std::shared_ptr<EngineCalls::Call> EngineCalls::begin(QObject* receiver, TolvaCore::StopToken stop) {
  TolvaCore::precondition(receiver != nullptr, "an engine call needs a receiver");
  auto call = std::make_shared<Call>();
  call->receiver = receiver;
  call->fromCaller.emplace(std::move(stop), Call::Forward{call->source});
  call->fromShutdown.emplace(shutdown_.get_token(), Call::Forward{call->source});
  // A model that goes away no longer needs the work done.
  call->watch = QObject::connect(receiver, &QObject::destroyed, &postbox_,
                                 [source = call->source]() mutable { source.request_stop(); });
  return call;
}

void EngineCalls::start(std::function<void()> task) { workers_.start(std::move(task)); }

}  // namespace tolva::ScreenRuntime
