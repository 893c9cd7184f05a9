#pragma once
// Pairing calls on the engine call pool: the service is awaited on a worker
// and the ending runs on the main thread, only while `receiver` (the screen
// model that owns the pairing model) is alive.
#include "KeysUI/PairingCalls.hpp"
#include "ScreenRuntime/EngineCalls.hpp"

namespace tolva::KeysUI {

class EnginePairingCalls : public PairingCalls {
 public:
  EnginePairingCalls(ScreenRuntime::EngineCalls& calls, QObject* receiver) : calls_(calls), receiver_(receiver) {}

  void run(std::function<std::function<void()>()> work) override {
    calls_.run(
        receiver_, {}, [work = std::move(work)](TolvaCore::StopToken) { return work(); },
        [](ScreenRuntime::Outcome<std::function<void()>> outcome) { outcome.value()(); });
  }

 private:
  ScreenRuntime::EngineCalls& calls_;
  QObject* receiver_;
};

}  // namespace tolva::KeysUI
