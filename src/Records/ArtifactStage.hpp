#pragma once
#include "Records/ArtifactKind.hpp"
#include "TolvaCore/JobStage.hpp"

#include <optional>

namespace tolva::Records {

// The stage a session has reached once an artifact of `kind` is saved.
TolvaCore::JobStage stageReachedBy(ArtifactKind kind);

// Whether taking a session back to redo `target` and every later stage
// deletes its artifact of `kind`. The manifest and the division undo record
// are never redone.
bool isRedoneFrom(ArtifactKind kind, TolvaCore::JobStage target);

}  // namespace tolva::Records
