#pragma once

namespace tolva::Platform {

// How far we get into the PipeWire session named by the environment.
struct PipeWireReach {
  enum class Connection { connected, refused, absent };
  Connection connection = Connection::absent;
  // An output's monitor or another application's stream is visible to us.
  bool seesApplicationSound = false;
};

PipeWireReach reachPipeWire();

}  // namespace tolva::Platform
