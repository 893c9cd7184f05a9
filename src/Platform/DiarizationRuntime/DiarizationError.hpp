#pragma once
#include <stdexcept>
#include <string>

namespace tolva::DiarizationRuntime {

// The diarizer's one failure type. `detail` names what failed: a file path,
// a tensor name or a configuration field.
class DiarizationError : public std::runtime_error {
public:
    enum class Case {
        // The whole source holds no speech: nothing to cluster.
        noSpeechDetected,
        invalidConfiguration,
        modelFileMissing,
        unreadableModelFile,
        missingTensor,
        unexpectedTensorShape,
        unreadablePldaParameters,
        invalidSpan,
        modelsNotSet,
        cancelled,
    };

    DiarizationError(Case kind, std::string detail);

    Case kind() const { return kind_; }
    const std::string& detail() const { return detail_; }

private:
    Case kind_;
    std::string detail_;
};

const char* caseName(DiarizationError::Case kind);

}  // namespace tolva::DiarizationRuntime
