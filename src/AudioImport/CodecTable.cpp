#include <array>
#include <cctype>
#include <string_view>

#include "AudioImport/AudioImporter.hpp"
#include "AudioIO/FourCharCode.hpp"

namespace tolva::AudioImport {
namespace {

using AudioIO::fourCharCode;

struct NamedCodec {
  std::uint32_t formatID;
  std::string_view name;
};

constexpr std::array<NamedCodec, 24> namedCodecs{{
    {fourCharCode("aac "), "aac"},  {fourCharCode("aace"), "aac"},  {fourCharCode("aacf"), "aac"},
    {fourCharCode("aacg"), "aac"},  {fourCharCode("aach"), "aac"},  {fourCharCode("aacl"), "aac"},
    {fourCharCode("aacp"), "aac"},  {fourCharCode("aacs"), "aac"},  {fourCharCode("usac"), "aac"},
    {fourCharCode("ac-3"), "ac3"},  {fourCharCode("ec-3"), "eac3"}, {fourCharCode("alac"), "alac"},
    {fourCharCode("flac"), "flac"}, {fourCharCode("lpcm"), "pcm"},  {fourCharCode("alaw"), "alaw"},
    {fourCharCode("ulaw"), "ulaw"}, {fourCharCode("ilbc"), "ilbc"}, {fourCharCode("ima4"), "ima4"},
    {fourCharCode("opus"), "opus"}, {fourCharCode("samr"), "amr"},  {fourCharCode("sawb"), "amr-wb"},
    {fourCharCode(".mp1"), "mp1"},  {fourCharCode(".mp2"), "mp2"},  {fourCharCode(".mp3"), "mp3"},
}};

// The identifier's printable bytes, most significant first, trimmed and in
// lower case; "unknown" when nothing is left.
std::string spelled(std::uint32_t formatID) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto byte = char((formatID >> shift) & 0xFF);
    if (byte >= 0x20 && byte <= 0x7E) text.push_back(char(std::tolower(static_cast<unsigned char>(byte))));
  }
  const auto first = text.find_first_not_of(" ");
  if (first == std::string::npos) return "unknown";
  return text.substr(first, text.find_last_not_of(" ") - first + 1);
}

}  // namespace

CodecName AudioImporter::codecName(std::uint32_t formatID) {
  const bool lossless = formatID == fourCharCode("alac") || formatID == fourCharCode("flac") ||
                        formatID == fourCharCode("lpcm");
  for (const auto& codec : namedCodecs) {
    if (codec.formatID == formatID) return {std::string(codec.name), !lossless};
  }
  return {spelled(formatID), true};
}

}  // namespace tolva::AudioImport
