#pragma once
#include "TolvaCore/StopToken.hpp"

namespace tolva::JobEngine {

// What may hold a job back between two chunks of recognition (a warm
// machine, sync). The job consults it only there, before every chunk.
class JobGate {
 public:
  virtual ~JobGate() = default;

  // Returns when the job may go on; blocks the job's executor for as long as
  // it must wait. A gate that notices `stop` throws CancellationError. Any
  // error it throws stops the job unchanged; saved chunk results stay.
  virtual void waitUntilOpen(const TolvaCore::StopToken& stop) = 0;
};

// The gate that never holds.
class OpenGate final : public JobGate {
 public:
  void waitUntilOpen(const TolvaCore::StopToken&) override {}
};

}  // namespace tolva::JobEngine
