#pragma once
// Cancellation of long work. The caller keeps a `StopSource`, hands its token
// to the work, and the work checks the token between its steps (blocks,
// chunks, stages); nothing is interrupted in the middle of a step.
#include <stdexcept>
#include <stop_token>

namespace tolva::TolvaCore {

using StopSource = std::stop_source;
using StopToken = std::stop_token;

// The failure of work that stopped because its caller asked it to. Callers
// pass it on unchanged, like any other failure of the work.
struct CancellationError : std::runtime_error {
  CancellationError() : std::runtime_error("cancelled") {}
};

// Throws CancellationError when a stop has been requested on `token`; returns
// otherwise. A default-constructed token is never stopped.
inline void throwIfStopped(const StopToken& token) {
  if (token.stop_requested()) throw CancellationError();
}

}  // namespace tolva::TolvaCore
