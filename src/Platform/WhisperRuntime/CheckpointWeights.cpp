#include "Platform/WhisperRuntime/CheckpointWeights.hpp"

namespace tolva::WhisperRuntime {

Safetensors::SafetensorsFile openWeights(const std::filesystem::path& path) {
  try {
    return Safetensors::SafetensorsFile(path);
  } catch (const Safetensors::SafetensorsError& error) {
    throw weightsError(error);
  }
}

WhisperRuntimeError weightsError(const Safetensors::SafetensorsError& error) {
  using Case = Safetensors::SafetensorsError::Case;
  using Kind = WhisperRuntimeError::Kind;
  const std::string path = error.path().string();
  switch (error.kind()) {
    case Case::fileMissing: return WhisperRuntimeError(Kind::fileMissing, path, error.what());
    case Case::truncated: return WhisperRuntimeError(Kind::fileTruncated, path, error.what());
    case Case::malformed: return WhisperRuntimeError(Kind::malformedFile, path, error.what());
    case Case::unsupportedType: return WhisperRuntimeError(Kind::unsupportedDataType, error.tensor(), error.what());
    case Case::tensorMissing: return WhisperRuntimeError(Kind::tensorMissing, error.tensor(), error.what());
    case Case::shapeMismatch: return WhisperRuntimeError(Kind::tensorShapeMismatch, error.tensor(), error.what());
  }
  return WhisperRuntimeError(Kind::malformedFile, path, error.what());
}

}  // namespace tolva::WhisperRuntime
