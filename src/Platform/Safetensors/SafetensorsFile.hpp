#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Safetensors/Tensor.hpp"

namespace tolva::Safetensors {

// A safetensors weights file: an 8-byte little-endian header length, a JSON
// header naming each tensor's dtype, shape and byte range, then the bytes.
// F32, F16, BF16 and F64 tensors all come back as float. Only the header is
// read when the file is opened; each tensor's bytes are read when asked for,
// so a large checkpoint is never held in memory twice.
class SafetensorsFile {
public:
    // Reads and checks the header. Throws SafetensorsError: fileMissing,
    // truncated (the header or a tensor's byte range reaches past the end),
    // malformed (header not a JSON object, metadata not text, a bad entry, a
    // byte range that does not fit its shape) or unsupportedType.
    explicit SafetensorsFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    bool contains(const std::string& name) const;
    // Tensor names in byte order of their text; "__metadata__" is not one.
    std::vector<std::string> names() const;
    // The header's "__metadata__" pairs, empty when it has none.
    const std::map<std::string, std::string>& metadata() const { return metadata_; }

    // The tensor with its stored shape. Throws SafetensorsError::tensorMissing
    // when absent and truncated when the file has shrunk since it was opened.
    // Safe from several threads at once: each read opens the file anew.
    Tensor tensor(const std::string& name) const;
    // The values of a tensor whose shape the caller knows, row-major. As
    // tensor(name), and throws shapeMismatch unless the stored shape is `shape`.
    std::vector<float> read(const std::string& name, const std::vector<std::int64_t>& shape) const;
    // The stored IEEE half-precision values of an F16 tensor, read straight
    // into the result; nullopt when it is stored in another type. Throws as
    // read(name, shape).
    std::optional<std::vector<std::uint16_t>> readHalves(const std::string& name,
                                                         const std::vector<std::int64_t>& shape) const;

private:
    enum class DataType { float16, bfloat16, float32, float64 };
    struct Entry {
        DataType type;
        std::vector<std::int64_t> shape;
        std::uint64_t begin = 0;  // from the start of the file
        std::uint64_t end = 0;
    };

    const Entry& entry(const std::string& name) const;
    // The entry, after checking its stored shape is `shape`.
    const Entry& shaped(const std::string& name, const std::vector<std::int64_t>& shape) const;
    std::ifstream openAt(const Entry& entry) const;
    void readExactly(std::ifstream& file, const std::string& name, void* target, std::uint64_t bytes) const;
    std::vector<float> values(const std::string& name, const Entry& entry) const;

    std::filesystem::path path_;
    std::map<std::string, Entry> entries_;
    std::map<std::string, std::string> metadata_;
};

}  // namespace tolva::Safetensors
