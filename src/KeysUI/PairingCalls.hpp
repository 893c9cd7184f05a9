#pragma once
// How a pairing model hands a blocking service call away and gets its ending
// back on its own thread, so the plain models stay free of any event loop.
#include <functional>

namespace tolva::KeysUI {

class PairingCalls {
 public:
  virtual ~PairingCalls() = default;
  // Runs `work` away from the caller, then the ending it returned on the
  // caller's thread; the ending is dropped when the model is gone by then.
  virtual void run(std::function<std::function<void()>()> work) = 0;
};

}  // namespace tolva::KeysUI
