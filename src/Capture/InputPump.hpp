#pragma once
#include "Capture/CaptureSource.hpp"
#include "TolvaCore/SerialExecutor.hpp"

namespace tolva::Capture {

// A recorder's pump thread: reads `stream` until it ends and hands each input
// to `handle` on `executor`, in stream order. A barrier is resolved here, once
// every earlier input has been handled.
template <class Handle>
void pumpInputs(TolvaCore::SerialExecutor& executor, CaptureStream& stream, Handle handle) {
  while (auto input = stream.next()) {
    if (const auto* barrier = std::get_if<Barrier>(&*input)) {
      (*barrier)->set_value();
      continue;
    }
    try {
      executor.submit([&handle, &input] { handle(*input); }).get();
    } catch (const TolvaCore::ExecutorShutDown&) {
      // The recorder is going away: what is still queued is dropped.
    }
  }
}

}  // namespace tolva::Capture
