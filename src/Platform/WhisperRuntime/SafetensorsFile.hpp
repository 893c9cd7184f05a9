#pragma once
// Reads tensors out of a safetensors file (an 8-byte little-endian header
// length, a JSON header naming each tensor's type, shape and byte range, then
// the raw data). Stored float16, bfloat16 and float32 all come back as float32.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tolva::WhisperRuntime {

class SafetensorsFile {
 public:
  // Reads and checks the header. Throws WhisperRuntimeError: fileMissing,
  // fileTruncated (the header or a tensor's bytes reach past the end),
  // malformedFile (header not JSON, or a byte range that does not fit its shape)
  // or unsupportedDataType.
  explicit SafetensorsFile(std::filesystem::path path);

  bool contains(const std::string& name) const;

  // The tensor's values in row-major order. Throws tensorMissing when there is
  // no such tensor and tensorShapeMismatch when its shape is not `shape`.
  std::vector<float> read(const std::string& name, const std::vector<std::int64_t>& shape) const;

 private:
  enum class DataType { float16, bfloat16, float32 };
  struct Entry {
    DataType type;
    std::vector<std::int64_t> shape;
    std::uint64_t begin;
    std::uint64_t end;
  };

  std::filesystem::path path_;
  std::uint64_t dataStart_ = 0;
  std::map<std::string, Entry> entries_;
};

}  // namespace tolva::WhisperRuntime
