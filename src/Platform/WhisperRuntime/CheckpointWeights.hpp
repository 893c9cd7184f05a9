#pragma once
// A checkpoint's weights come through the shared safetensors reader; its
// faults are told here in the runtime's own cases.
#include "Platform/Safetensors/SafetensorsError.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"

#include <filesystem>

namespace tolva::WhisperRuntime {

// Opens a weights file and checks its header. Throws WhisperRuntimeError:
// fileMissing, fileTruncated, malformedFile or unsupportedDataType.
Safetensors::SafetensorsFile openWeights(const std::filesystem::path& path);

// The runtime's case for a fault of the weights. The subject is the file's
// path, or the tensor's name for a missing tensor, a wrong shape or a type
// that is not a float type.
WhisperRuntimeError weightsError(const Safetensors::SafetensorsError& error);

}  // namespace tolva::WhisperRuntime
