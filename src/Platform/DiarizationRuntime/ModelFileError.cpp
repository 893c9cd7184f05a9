#include "Platform/DiarizationRuntime/ModelFileError.hpp"

namespace tolva::DiarizationRuntime {

DiarizationError modelFileError(const Safetensors::SafetensorsError& error) {
    using Case = Safetensors::SafetensorsError::Case;
    switch (error.kind()) {
    case Case::fileMissing: return DiarizationError(DiarizationError::Case::modelFileMissing, error.path().string());
    case Case::tensorMissing: return DiarizationError(DiarizationError::Case::missingTensor, error.what());
    case Case::shapeMismatch: return DiarizationError(DiarizationError::Case::unexpectedTensorShape, error.what());
    case Case::truncated:
    case Case::malformed:
    case Case::unsupportedType: break;
    }
    return DiarizationError(DiarizationError::Case::unreadableModelFile, error.what());
}

}  // namespace tolva::DiarizationRuntime
