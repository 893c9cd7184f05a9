#include "Platform/WhisperRuntime/CompressionRatio.hpp"

#include <zlib.h>

#include <vector>

namespace tolva::WhisperRuntime {

float compressionRatio(std::string_view text) {
  uLongf compressedSize = compressBound(static_cast<uLong>(text.size()));
  std::vector<Bytef> compressed(compressedSize);
  // compress() only fails for a too small buffer, which compressBound rules out.
  compress(compressed.data(), &compressedSize, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
  return static_cast<float>(text.size()) / static_cast<float>(compressedSize);
}

}  // namespace tolva::WhisperRuntime
