#pragma once
// What the fuzz targets share: a private scratch folder for the whole run and
// a way to put one input on disk, as the readers under test take files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "Support/TempFolder.hpp"

namespace tolva::Fuzz {

inline const std::filesystem::path& scratch() {
  static const TempFolder folder;
  return folder.path();
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tolva::Fuzz
