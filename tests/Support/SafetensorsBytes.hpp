#pragma once
#include <filesystem>
#include <fstream>
#include <string>

// The bytes of a safetensors file: the header's length as 8 little-endian
// bytes, the JSON header text, then the tensors' bytes.
inline std::string safetensorsBytes(const std::string& header, const std::string& data = "") {
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((header.size() >> (8 * i)) & 0xFF);
  return bytes + header + data;
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
