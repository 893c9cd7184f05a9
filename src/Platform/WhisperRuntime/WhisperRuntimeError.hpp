#pragma once
// The one failure type of the Whisper runtime: what went wrong (`kind`), the
// file, tensor or token it concerns (`subject`) and a short description.
#include <stdexcept>
#include <string>

namespace tolva::WhisperRuntime {

struct WhisperRuntimeError : std::runtime_error {
  enum class Kind {
    fileMissing,             // subject: the path
    fileTruncated,           // subject: the path
    malformedFile,           // subject: the path; unreadable header or JSON
    tensorMissing,           // subject: the tensor name
    tensorShapeMismatch,     // subject: the tensor name
    unsupportedDataType,     // subject: the tensor name
    tokenizerMismatch,       // subject: the tokenizer path; its size is not the model's vocabulary
    samplesTooLong,          // subject: the sample count
    modelNotLoaded,          // subject: the stage that is missing
    tokenizerUnavailable,    // "Tokenizer is unavailable"
    decoderInputPreparation, // the prompt or inputs cannot be prepared
    logitsDecoding,          // a decoder step gave nothing to read
    decodingFailed,          // no token sequence came out of a window
  };

  Kind kind;
  std::string subject;

  WhisperRuntimeError(Kind kind, std::string subject, const std::string& description)
      : std::runtime_error(description), kind(kind), subject(std::move(subject)) {}
};

}  // namespace tolva::WhisperRuntime
