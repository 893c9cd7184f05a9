#include "Platform/Safetensors/SafetensorsFile.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "Platform/Safetensors/SafetensorsError.hpp"
#include "TolvaCore/CheckedNumber.hpp"

namespace tolva::Safetensors {
namespace {

using Case = SafetensorsError::Case;

// A longer header is not a weights file, whatever its length field says.
constexpr std::uint64_t maximumHeaderBytes = 100'000'000;
constexpr auto maximumInteger = std::numeric_limits<std::int64_t>::max();
// Converted tensors are read this many bytes at a time (a multiple of every
// element size).
constexpr std::uint64_t pieceBytes = 1 << 20;

// safetensors data is little-endian, as is every machine this runs on.
static_assert(std::endian::native == std::endian::little);

float halfToFloat(std::uint16_t half) {
    const std::uint32_t sign = (half & 0x8000u) << 16;
    std::uint32_t exponent = (half >> 10) & 0x1fu;
    std::uint32_t mantissa = half & 0x3ffu;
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

std::string shapeText(const std::vector<std::int64_t>& shape) {
    std::string text = "[";
    for (std::size_t i = 0; i < shape.size(); ++i) text += (i ? ", " : "") + std::to_string(shape[i]);
    return text + "]";
}

}  // namespace

SafetensorsFile::SafetensorsFile(std::filesystem::path path) : path_(std::move(path)) {
    auto fault = [&](Case kind, const std::string& tensor, const std::string& why) {
        return SafetensorsError(kind, path_, tensor, why);
    };
    std::error_code error;
    std::ifstream file(path_, std::ios::binary);
    if (!std::filesystem::is_regular_file(path_, error) || !file) {
        throw fault(Case::fileMissing, "", "missing weights file");
    }
    const std::uint64_t fileSize = std::filesystem::file_size(path_, error);
    if (error) throw fault(Case::fileMissing, "", "weights file cannot be read");
    unsigned char lengthBytes[8];
    if (fileSize < 8 || !file.read(reinterpret_cast<char*>(lengthBytes), 8)) {
        throw fault(Case::truncated, "", "weights file ends before its header");
    }
    std::uint64_t headerLength = 0;
    for (int i = 7; i >= 0; --i) headerLength = (headerLength << 8) | lengthBytes[i];
    if (headerLength > fileSize - 8) throw fault(Case::truncated, "", "weights file ends inside its header");
    if (headerLength > maximumHeaderBytes) throw fault(Case::malformed, "", "weights header is implausibly long");
    std::string headerText(headerLength, '\0');
    if (!file.read(headerText.data(), static_cast<std::streamsize>(headerLength))) {
        throw fault(Case::truncated, "", "weights file ends inside its header");
    }
    const std::uint64_t dataStart = 8 + headerLength;
    const std::uint64_t dataSize = fileSize - dataStart;

    const auto header = nlohmann::json::parse(headerText, nullptr, false);
    if (header.is_discarded() || !header.is_object()) {
        throw fault(Case::malformed, "", "weights header is not a JSON object");
    }
    for (const auto& [name, value] : header.items()) {
        if (name == "__metadata__") {
            if (!value.is_object()) throw fault(Case::malformed, "", "metadata is not an object");
            for (const auto& [key, text] : value.items()) {
                if (!text.is_string()) throw fault(Case::malformed, "", "metadata " + key + " is not text");
                metadata_[key] = text.get<std::string>();
            }
            continue;
        }
        try {
            Entry entry;
            const auto dtype = value.at("dtype").get<std::string>();
            std::uint64_t elementBytes;
            if (dtype == "F16") {
                entry.type = DataType::float16, elementBytes = 2;
            } else if (dtype == "BF16") {
                entry.type = DataType::bfloat16, elementBytes = 2;
            } else if (dtype == "F32") {
                entry.type = DataType::float32, elementBytes = 4;
            } else if (dtype == "F64") {
                entry.type = DataType::float64, elementBytes = 8;
            } else {
                throw fault(Case::unsupportedType, name, "tensor " + name + " has type " + dtype + ", not a float type");
            }
            // Extents and offsets are whole numbers that fit a signed 64-bit
            // integer; anything else would be converted with undefined behaviour.
            const auto& shape = value.at("shape");
            if (!shape.is_array()) throw fault(Case::malformed, name, "bad shape for " + name);
            for (const auto& extent : shape) {
                const auto checked = TolvaCore::integerWithin(extent, 0, maximumInteger);
                if (!checked) throw fault(Case::malformed, name, "bad shape for " + name);
                entry.shape.push_back(*checked);
            }
            const auto& range = value.at("data_offsets");
            if (!range.is_array() || range.size() != 2) throw fault(Case::malformed, name, "bad byte range for " + name);
            const auto first = TolvaCore::integerWithin(range[0], 0, maximumInteger);
            const auto last = TolvaCore::integerWithin(range[1], 0, maximumInteger);
            if (!first || !last || *first > *last) throw fault(Case::malformed, name, "bad byte range for " + name);
            const auto begin = static_cast<std::uint64_t>(*first), end = static_cast<std::uint64_t>(*last);
            if (end > dataSize) throw fault(Case::truncated, name, "weights file ends inside " + name);
            const std::uint64_t rangeBytes = end - begin;
            // Counted against the range so that no product can overflow.
            std::uint64_t count = 1;
            for (const auto extent : entry.shape) {
                if (extent > 0 && count > rangeBytes / static_cast<std::uint64_t>(extent)) {
                    throw fault(Case::malformed, name, "shape of " + name + " does not fit its byte range");
                }
                count *= static_cast<std::uint64_t>(extent);
            }
            if (count * elementBytes != rangeBytes) {
                throw fault(Case::malformed, name, "byte range of " + name + " does not fit its shape");
            }
            entry.begin = dataStart + begin;
            entry.end = dataStart + end;
            entries_.emplace(name, std::move(entry));
        } catch (const nlohmann::json::exception&) {
            throw fault(Case::malformed, name, "bad header entry for " + name);
        }
    }
}

bool SafetensorsFile::contains(const std::string& name) const { return entries_.contains(name); }

std::vector<std::string> SafetensorsFile::names() const {
    std::vector<std::string> result;
    for (const auto& [name, entry] : entries_) result.push_back(name);
    return result;
}

const SafetensorsFile::Entry& SafetensorsFile::entry(const std::string& name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw SafetensorsError(Case::tensorMissing, path_, name, "tensor " + name + " is missing");
    return found->second;
}

Tensor SafetensorsFile::tensor(const std::string& name) const {
    const Entry& found = entry(name);
    return Tensor{found.shape, values(name, found)};
}

std::vector<float> SafetensorsFile::read(const std::string& name, const std::vector<std::int64_t>& shape) const {
    return values(name, shaped(name, shape));
}

std::optional<std::vector<std::uint16_t>> SafetensorsFile::readHalves(const std::string& name,
                                                                      const std::vector<std::int64_t>& shape) const {
    const Entry& found = shaped(name, shape);
    if (found.type != DataType::float16) return std::nullopt;
    std::vector<std::uint16_t> halves((found.end - found.begin) / 2);
    auto file = openAt(found);
    readExactly(file, name, halves.data(), found.end - found.begin);
    return halves;
}

const SafetensorsFile::Entry& SafetensorsFile::shaped(const std::string& name, const std::vector<std::int64_t>& shape) const {
    const Entry& found = entry(name);
    if (found.shape != shape) {
        throw SafetensorsError(Case::shapeMismatch, path_, name,
                               "tensor " + name + " has shape " + shapeText(found.shape) + ", expected " + shapeText(shape));
    }
    return found;
}

std::ifstream SafetensorsFile::openAt(const Entry& entry) const {
    std::ifstream file(path_, std::ios::binary);
    if (!file) throw SafetensorsError(Case::fileMissing, path_, "", "missing weights file");
    file.seekg(static_cast<std::streamoff>(entry.begin));
    return file;
}

void SafetensorsFile::readExactly(std::ifstream& file, const std::string& name, void* target, std::uint64_t bytes) const {
    if (!file.read(static_cast<char*>(target), static_cast<std::streamsize>(bytes))) {
        throw SafetensorsError(Case::truncated, path_, name, "weights file ends inside " + name);
    }
}

std::vector<float> SafetensorsFile::values(const std::string& name, const Entry& entry) const {
    const std::uint64_t byteCount = entry.end - entry.begin;
    auto file = openAt(entry);
    if (entry.type == DataType::float32) {
        std::vector<float> result(byteCount / 4);
        readExactly(file, name, result.data(), byteCount);
        return result;
    }
    // Other types are widened a piece at a time, so the stored bytes are
    // never held beside the floats.
    const std::uint64_t elementBytes = entry.type == DataType::float64 ? 8 : 2;
    std::vector<float> result(byteCount / elementBytes);
    std::vector<unsigned char> piece(std::min(byteCount, pieceBytes));
    for (std::uint64_t done = 0; done < byteCount; done += piece.size()) {
        const std::uint64_t count = std::min<std::uint64_t>(piece.size(), byteCount - done);
        readExactly(file, name, piece.data(), count);
        float* out = result.data() + done / elementBytes;
        for (std::uint64_t i = 0; i < count / elementBytes; ++i) {
            if (entry.type == DataType::float64) {
                double value;
                std::memcpy(&value, piece.data() + 8 * i, 8);
                out[i] = static_cast<float>(value);
            } else {
                std::uint16_t half;
                std::memcpy(&half, piece.data() + 2 * i, 2);
                out[i] = entry.type == DataType::float16 ? halfToFloat(half)
                                                         : std::bit_cast<float>(static_cast<std::uint32_t>(half) << 16);
            }
        }
    }
    return result;
}

}  // namespace tolva::Safetensors
