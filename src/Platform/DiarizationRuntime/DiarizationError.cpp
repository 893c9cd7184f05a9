#include "Platform/DiarizationRuntime/DiarizationError.hpp"

namespace tolva::DiarizationRuntime {

const char* caseName(DiarizationError::Case kind) {
    switch (kind) {
    case DiarizationError::Case::noSpeechDetected: return "noSpeechDetected";
    case DiarizationError::Case::invalidConfiguration: return "invalidConfiguration";
    case DiarizationError::Case::modelFileMissing: return "modelFileMissing";
    case DiarizationError::Case::unreadableModelFile: return "unreadableModelFile";
    case DiarizationError::Case::missingTensor: return "missingTensor";
    case DiarizationError::Case::unexpectedTensorShape: return "unexpectedTensorShape";
    case DiarizationError::Case::unreadablePldaParameters: return "unreadablePldaParameters";
    case DiarizationError::Case::invalidSpan: return "invalidSpan";
    case DiarizationError::Case::modelsNotSet: return "modelsNotSet";
    case DiarizationError::Case::cancelled: return "cancelled";
    }
    return "unknown";
}

DiarizationError::DiarizationError(Case kind, std::string detail)
    : std::runtime_error(std::string(caseName(kind)) + (detail.empty() ? "" : ": " + detail)),
      kind_(kind), detail_(std::move(detail)) {}

}  // namespace tolva::DiarizationRuntime
