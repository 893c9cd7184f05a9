#include "SharedFolderCloud/BlobFileName.hpp"

#include "TolvaCore/UnicodeProperties.hpp"

#include <unicode/utf8.h>

namespace tolva::SharedFolderCloud {
namespace {

bool isValidUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 scalar = 0;
    U8_NEXT(bytes, i, length, scalar);
    if (scalar < 0) return false;
  }
  return true;
}

int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> blobFileName(std::string_view name) {
  static constexpr char hex[] = "0123456789ABCDEF";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
  const auto length = static_cast<std::int32_t>(name.size());
  std::string encoded;
  for (std::int32_t i = 0; i < length;) {
    const auto start = i;
    UChar32 scalar = 0;
    U8_NEXT(bytes, i, length, scalar);
    if (scalar < 0) return std::nullopt;
    const auto group = TolvaCore::categoryGroup(static_cast<char32_t>(scalar));
    const bool kept = group == TolvaCore::CategoryGroup::letter || group == TolvaCore::CategoryGroup::mark ||
                      group == TolvaCore::CategoryGroup::number;
    for (auto at = start; at < i; ++at) {
      if (kept) {
        encoded += static_cast<char>(bytes[at]);
      } else {
        encoded += '%';
        encoded += hex[bytes[at] >> 4];
        encoded += hex[bytes[at] & 0xF];
      }
    }
  }
  return encoded;
}

std::optional<std::string> blobName(std::string_view fileName) {
  std::string decoded;
  for (std::size_t i = 0; i < fileName.size(); ++i) {
    if (fileName[i] != '%') {
      decoded += fileName[i];
      continue;
    }
    if (i + 2 >= fileName.size()) return std::nullopt;
    const int high = hexValue(fileName[i + 1]);
    const int low = hexValue(fileName[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  if (!isValidUtf8(decoded)) return std::nullopt;
  return decoded;
}

}  // namespace tolva::SharedFolderCloud
