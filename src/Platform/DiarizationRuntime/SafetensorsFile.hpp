#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Platform/DiarizationRuntime/Tensor.hpp"

namespace tolva::DiarizationRuntime {

// A safetensors weights file: an 8-byte little-endian header length, a JSON
// header naming each tensor's dtype, shape and byte range, then the bytes.
// F32, F16, BF16 and F64 tensors are widened or narrowed to float on access.
class SafetensorsFile {
public:
    // Reads the whole file. Throws DiarizationError::modelFileMissing when the
    // path does not exist and unreadableModelFile when it is not a well-formed
    // safetensors file (bad header, ranges outside the data, unknown dtype).
    static SafetensorsFile read(const std::filesystem::path& path);

    bool contains(const std::string& name) const;
    std::vector<std::string> names() const;
    const std::map<std::string, std::string>& metadata() const { return metadata_; }

    // Throws DiarizationError::missingTensor when absent.
    Tensor tensor(const std::string& name) const;
    // As tensor(name), and throws unexpectedTensorShape unless the shape is `shape`.
    Tensor tensor(const std::string& name, const std::vector<std::int64_t>& shape) const;

private:
    struct Entry {
        std::string dtype;
        std::vector<std::int64_t> shape;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    std::filesystem::path path_;
    std::vector<unsigned char> data_;
    std::map<std::string, Entry> entries_;
    std::map<std::string, std::string> metadata_;
};

}  // namespace tolva::DiarizationRuntime
