#pragma once
#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "Platform/Safetensors/SafetensorsError.hpp"

namespace tolva::DiarizationRuntime {

// The diarizer's case for a fault of a weights file: modelFileMissing (the
// path as detail), missingTensor, unexpectedTensorShape, and
// unreadableModelFile for a file that is cut short, malformed or holds a
// tensor that is not of a float type.
DiarizationError modelFileError(const Safetensors::SafetensorsError& error);

}  // namespace tolva::DiarizationRuntime
