#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolva::SileroVad {

// Why a Silero VAD model file could not be used. `subject` is the file's path
// for the file-level cases and the tensor's name for the tensor-level ones.
struct SileroVadError : std::runtime_error {
  enum class Case {
    unreadableFile,   // the file cannot be opened or read
    malformedModel,   // the bytes are not an ONNX model
    branchMissing,    // the graph has no branch for 16 kHz sound
    tensorMissing,    // the 16 kHz branch lacks a weight of that name
    tensorMismatch,   // the weight has another shape, or is not 32-bit float
  };

  Case errorCase;
  std::string subject;
  std::vector<std::int64_t> expectedShape;  // tensorMismatch only
  std::vector<std::int64_t> foundShape;     // tensorMismatch only

  SileroVadError(Case errorCase, std::string subject);
  SileroVadError(std::string tensor, std::vector<std::int64_t> expected,
                 std::vector<std::int64_t> found);
};

}  // namespace tolva::SileroVad
