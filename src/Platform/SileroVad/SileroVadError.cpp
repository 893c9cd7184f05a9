#include "Platform/SileroVad/SileroVadError.hpp"

#include <utility>

namespace tolva::SileroVad {
namespace {

std::string describe(SileroVadError::Case errorCase, const std::string& subject) {
  switch (errorCase) {
    case SileroVadError::Case::unreadableFile: return "cannot read model file " + subject;
    case SileroVadError::Case::malformedModel: return "not an ONNX model: " + subject;
    case SileroVadError::Case::branchMissing: return "no 16 kHz branch in " + subject;
    case SileroVadError::Case::tensorMissing: return "missing weight " + subject;
    case SileroVadError::Case::tensorMismatch: return "unexpected shape or type of weight " + subject;
  }
  return subject;
}

}  // namespace

SileroVadError::SileroVadError(Case errorCase, std::string subject)
    : std::runtime_error(describe(errorCase, subject)),
      errorCase(errorCase),
      subject(std::move(subject)) {}

SileroVadError::SileroVadError(std::string tensor, std::vector<std::int64_t> expected,
                               std::vector<std::int64_t> found)
    : std::runtime_error(describe(Case::tensorMismatch, tensor)),
      errorCase(Case::tensorMismatch),
      subject(std::move(tensor)),
      expectedShape(std::move(expected)),
      foundShape(std::move(found)) {}

}  // namespace tolva::SileroVad
