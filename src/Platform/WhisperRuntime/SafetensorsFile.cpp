#include "Platform/WhisperRuntime/SafetensorsFile.hpp"

#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"

#include <nlohmann/json.hpp>

#include <bit>
#include <cstring>
#include <fstream>

namespace tolva::WhisperRuntime {
namespace {

using Kind = WhisperRuntimeError::Kind;

float halfToFloat(std::uint16_t half) {
  const std::uint32_t sign = (half & 0x8000u) << 16;
  std::uint32_t exponent = (half >> 10) & 0x1Fu;
  std::uint32_t mantissa = half & 0x3FFu;
  std::uint32_t bits;
  if (exponent == 0x1F) {
    bits = sign | 0x7F800000u | (mantissa << 13);
  } else if (exponent != 0) {
    bits = sign | ((exponent + 112) << 23) | (mantissa << 13);
  } else if (mantissa == 0) {
    bits = sign;
  } else {
    // Subnormal half: renormalise into a float32 exponent.
    exponent = 113;
    while ((mantissa & 0x400u) == 0) {
      mantissa <<= 1;
      --exponent;
    }
    bits = sign | (exponent << 23) | ((mantissa & 0x3FFu) << 13);
  }
  return std::bit_cast<float>(bits);
}

std::string shapeText(const std::vector<std::int64_t>& shape) {
  std::string text = "[";
  for (std::size_t i = 0; i < shape.size(); ++i) text += (i ? ", " : "") + std::to_string(shape[i]);
  return text + "]";
}

}  // namespace

SafetensorsFile::SafetensorsFile(std::filesystem::path path) : path_(std::move(path)) {
  std::ifstream file(path_, std::ios::binary);
  if (!std::filesystem::is_regular_file(path_) || !file) {
    throw WhisperRuntimeError(Kind::fileMissing, path_.string(), "missing weights file");
  }
  const std::uint64_t fileSize = std::filesystem::file_size(path_);
  unsigned char lengthBytes[8];
  if (fileSize < 8 || !file.read(reinterpret_cast<char*>(lengthBytes), 8)) {
    throw WhisperRuntimeError(Kind::fileTruncated, path_.string(), "weights file ends before its header");
  }
  std::uint64_t headerLength = 0;
  for (int i = 7; i >= 0; --i) headerLength = (headerLength << 8) | lengthBytes[i];
  if (headerLength > fileSize - 8) {
    throw WhisperRuntimeError(Kind::fileTruncated, path_.string(), "weights file ends inside its header");
  }
  std::string headerText(headerLength, '\0');
  file.read(headerText.data(), static_cast<std::streamsize>(headerLength));
  dataStart_ = 8 + headerLength;
  const std::uint64_t dataSize = fileSize - dataStart_;

  const auto header = nlohmann::json::parse(headerText, nullptr, false);
  if (header.is_discarded() || !header.is_object()) {
    throw WhisperRuntimeError(Kind::malformedFile, path_.string(), "weights header is not a JSON object");
  }
  for (const auto& [name, value] : header.items()) {
    if (name == "__metadata__") continue;
    try {
      Entry entry;
      const auto dtype = value.at("dtype").get<std::string>();
      std::uint64_t elementSize;
      if (dtype == "F16") {
        entry.type = DataType::float16, elementSize = 2;
      } else if (dtype == "BF16") {
        entry.type = DataType::bfloat16, elementSize = 2;
      } else if (dtype == "F32") {
        entry.type = DataType::float32, elementSize = 4;
      } else {
        throw WhisperRuntimeError(Kind::unsupportedDataType, name, "tensor type " + dtype + " is not a float type");
      }
      entry.shape = value.at("shape").get<std::vector<std::int64_t>>();
      const auto offsets = value.at("data_offsets").get<std::vector<std::uint64_t>>();
      if (offsets.size() != 2 || offsets[0] > offsets[1]) {
        throw WhisperRuntimeError(Kind::malformedFile, path_.string(), "bad byte range for " + name);
      }
      entry.begin = offsets[0];
      entry.end = offsets[1];
      std::uint64_t count = 1;
      for (auto dimension : entry.shape) {
        if (dimension < 0) throw WhisperRuntimeError(Kind::malformedFile, path_.string(), "negative dimension in " + name);
        count *= static_cast<std::uint64_t>(dimension);
      }
      if (count * elementSize != entry.end - entry.begin) {
        throw WhisperRuntimeError(Kind::malformedFile, path_.string(), "byte range of " + name + " does not fit its shape");
      }
      if (entry.end > dataSize) {
        throw WhisperRuntimeError(Kind::fileTruncated, path_.string(), "weights file ends inside " + name);
      }
      entries_.emplace(name, std::move(entry));
    } catch (const nlohmann::json::exception&) {
      throw WhisperRuntimeError(Kind::malformedFile, path_.string(), "bad header entry for " + name);
    }
  }
}

bool SafetensorsFile::contains(const std::string& name) const { return entries_.contains(name); }

std::vector<float> SafetensorsFile::read(const std::string& name, const std::vector<std::int64_t>& shape) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) throw WhisperRuntimeError(Kind::tensorMissing, name, "tensor " + name + " is missing");
  const Entry& entry = found->second;
  if (entry.shape != shape) {
    throw WhisperRuntimeError(Kind::tensorShapeMismatch, name,
                              "tensor " + name + " has shape " + shapeText(entry.shape) + ", expected " + shapeText(shape));
  }
  std::ifstream file(path_, std::ios::binary);
  const std::uint64_t byteCount = entry.end - entry.begin;
  std::vector<unsigned char> bytes(byteCount);
  file.seekg(static_cast<std::streamoff>(dataStart_ + entry.begin));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(byteCount))) {
    throw WhisperRuntimeError(Kind::fileTruncated, path_.string(), "weights file ends inside " + name);
  }
  std::vector<float> values;
  if (entry.type == DataType::float32) {
    values.resize(byteCount / 4);
    std::memcpy(values.data(), bytes.data(), byteCount);
    return values;
  }
  values.resize(byteCount / 2);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto raw = static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    values[i] = entry.type == DataType::float16 ? halfToFloat(raw)
                                                : std::bit_cast<float>(static_cast<std::uint32_t>(raw) << 16);
  }
  return values;
}

}  // namespace tolva::WhisperRuntime
