#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tolva::Safetensors {

// The weights reader's one failure type: what went wrong, the file, and the
// tensor concerned (empty when the fault is the file's as a whole).
class SafetensorsError : public std::runtime_error {
public:
    enum class Case {
        fileMissing,
        // The header or a tensor's byte range reaches past the end of the file.
        truncated,
        // Header not a JSON object, a bad entry, or a byte range that does not fit its shape.
        malformed,
        unsupportedType,
        tensorMissing,
        shapeMismatch,
    };

    SafetensorsError(Case kind, std::filesystem::path path, std::string tensor, const std::string& description);

    Case kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }
    const std::string& tensor() const { return tensor_; }

private:
    Case kind_;
    std::filesystem::path path_;
    std::string tensor_;
};

}  // namespace tolva::Safetensors
