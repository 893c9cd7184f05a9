#include "Platform/DiarizationRuntime/SafetensorsFile.hpp"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"

namespace tolva::DiarizationRuntime {
namespace {

constexpr std::uint64_t maximumHeaderBytes = 100'000'000;

std::size_t dtypeBytes(const std::string& dtype) {
    if (dtype == "F32") return 4;
    if (dtype == "F16" || dtype == "BF16") return 2;
    if (dtype == "F64") return 8;
    return 0;
}

float halfToFloat(std::uint16_t h) {
    const std::uint32_t sign = (h & 0x8000u) << 16;
    std::uint32_t exponent = (h >> 10) & 0x1f;
    std::uint32_t mantissa = h & 0x3ffu;
    std::uint32_t bits;
    if (exponent == 0x1f) {
        bits = sign | 0x7f800000u | (mantissa << 13);
    } else if (exponent != 0) {
        bits = sign | ((exponent + 112) << 23) | (mantissa << 13);
    } else if (mantissa == 0) {
        bits = sign;
    } else {
        // Subnormal half: renormalise into a float exponent.
        exponent = 113;
        while ((mantissa & 0x400u) == 0) {
            mantissa <<= 1;
            --exponent;
        }
        bits = sign | (exponent << 23) | ((mantissa & 0x3ffu) << 13);
    }
    return std::bit_cast<float>(bits);
}

std::uint64_t readLittleEndian64(const unsigned char* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

SafetensorsFile SafetensorsFile::read(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw DiarizationError(DiarizationError::Case::modelFileMissing, path.string());
    }
    std::ifstream stream(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    auto unreadable = [&](const std::string& why) {
        return DiarizationError(DiarizationError::Case::unreadableModelFile, path.string() + ": " + why);
    };
    if (!stream.good() && !stream.eof()) throw unreadable("read failed");
    if (bytes.size() < 8) throw unreadable("too short");
    const std::uint64_t headerBytes = readLittleEndian64(bytes.data());
    if (headerBytes > maximumHeaderBytes || headerBytes > bytes.size() - 8) throw unreadable("header length");

    nlohmann::json header;
    try {
        header = nlohmann::json::parse(bytes.begin() + 8, bytes.begin() + 8 + static_cast<std::ptrdiff_t>(headerBytes));
    } catch (const nlohmann::json::exception&) {
        throw unreadable("header is not JSON");
    }
    if (!header.is_object()) throw unreadable("header is not an object");

    SafetensorsFile file;
    file.path_ = path;
    const std::size_t dataStart = 8 + headerBytes;
    const std::size_t dataBytes = bytes.size() - dataStart;
    for (const auto& [name, value] : header.items()) {
        if (name == "__metadata__") {
            if (!value.is_object()) throw unreadable("metadata");
            for (const auto& [key, text] : value.items()) {
                if (!text.is_string()) throw unreadable("metadata " + key);
                file.metadata_[key] = text.get<std::string>();
            }
            continue;
        }
        try {
            Entry entry;
            entry.dtype = value.at("dtype").get<std::string>();
            entry.shape = value.at("shape").get<std::vector<std::int64_t>>();
            const auto offsets = value.at("data_offsets").get<std::vector<std::uint64_t>>();
            const std::size_t elementBytes = dtypeBytes(entry.dtype);
            if (elementBytes == 0) throw unreadable(name + ": dtype " + entry.dtype);
            if (offsets.size() != 2 || offsets[0] > offsets[1] || offsets[1] > dataBytes) {
                throw unreadable(name + ": data offsets");
            }
            std::uint64_t count = 1;
            for (const auto extent : entry.shape) {
                if (extent < 0 || (extent > 0 && count > dataBytes / static_cast<std::uint64_t>(extent))) {
                    throw unreadable(name + ": shape");
                }
                count *= static_cast<std::uint64_t>(extent);
            }
            if (count * elementBytes != offsets[1] - offsets[0]) throw unreadable(name + ": size");
            entry.begin = dataStart + offsets[0];
            entry.end = dataStart + offsets[1];
            file.entries_.emplace(name, std::move(entry));
        } catch (const nlohmann::json::exception&) {
            throw unreadable(name + ": entry");
        }
    }
    file.data_ = std::move(bytes);
    return file;
}

bool SafetensorsFile::contains(const std::string& name) const { return entries_.contains(name); }

std::vector<std::string> SafetensorsFile::names() const {
    std::vector<std::string> result;
    for (const auto& [name, entry] : entries_) result.push_back(name);
    return result;
}

Tensor SafetensorsFile::tensor(const std::string& name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        throw DiarizationError(DiarizationError::Case::missingTensor, path_.filename().string() + ": " + name);
    }
    const Entry& entry = found->second;
    Tensor result;
    result.shape = entry.shape;
    const unsigned char* bytes = data_.data() + entry.begin;
    const std::size_t count = (entry.end - entry.begin) / dtypeBytes(entry.dtype);
    result.values.resize(count);
    // safetensors data is little-endian, as is every machine this runs on.
    static_assert(std::endian::native == std::endian::little);
    if (entry.dtype == "F32") {
        std::memcpy(result.values.data(), bytes, 4 * count);
        return result;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (entry.dtype == "F64") {
            double value;
            std::memcpy(&value, bytes + 8 * i, 8);
            result.values[i] = static_cast<float>(value);
        } else {
            std::uint16_t half;
            std::memcpy(&half, bytes + 2 * i, 2);
            result.values[i] = entry.dtype == "F16" ? halfToFloat(half)
                                                    : std::bit_cast<float>(static_cast<std::uint32_t>(half) << 16);
        }
    }
    return result;
}

Tensor SafetensorsFile::tensor(const std::string& name, const std::vector<std::int64_t>& shape) const {
    Tensor result = tensor(name);
    if (result.shape != shape) {
        std::string expected;
        for (const auto extent : shape) {
            if (!expected.empty()) expected += 'x';
            expected += std::to_string(extent);
        }
        throw DiarizationError(DiarizationError::Case::unexpectedTensorShape,
                               path_.filename().string() + ": " + name + " expected " + expected);
    }
    return result;
}

}  // namespace tolva::DiarizationRuntime
