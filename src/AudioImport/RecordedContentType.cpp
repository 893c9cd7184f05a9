#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>

#include "AudioImport/ContentType.hpp"

namespace tolva::AudioImport {
namespace {

constexpr std::size_t headerSize = 16;

bool startsWith(const std::array<char, headerSize>& header, std::size_t at, std::string_view text) {
  return at + text.size() <= header.size() && std::string_view(header.data() + at, text.size()) == text;
}

// An MPEG audio frame header: an 11-bit sync, a layer and a bit-rate index
// that are not reserved.
bool isMpegAudioFrame(const std::array<char, headerSize>& h, bool adts) {
  const auto b1 = std::uint8_t(h[1]);
  const auto b2 = std::uint8_t(h[2]);
  if (std::uint8_t(h[0]) != 0xFF || (b1 & 0xE0) != 0xE0) return false;
  const int layer = (b1 >> 1) & 0x3;
  if (adts) return (b1 & 0xF6) == 0xF0 && ((b2 >> 2) & 0xF) < 13;  // MPEG-4/2 AAC, layer 0
  return layer != 0 && (b2 >> 4) != 0xF && ((b2 >> 2) & 0x3) != 0x3;
}

}  // namespace

std::optional<ContentType> ContentType::recordedFor(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, headerSize> h{};
  if (!in.read(h.data(), h.size())) return std::nullopt;

  const auto named = [](const char* identifier) { return withIdentifier(identifier); };
  if (startsWith(h, 0, "RIFF") && startsWith(h, 8, "WAVE")) return named("com.microsoft.waveform-audio");
  if (startsWith(h, 0, "RF64") && startsWith(h, 8, "WAVE")) return named("com.microsoft.waveform-audio");
  if (startsWith(h, 0, "FORM") && startsWith(h, 8, "AIFF")) return named("public.aiff-audio");
  if (startsWith(h, 0, "FORM") && startsWith(h, 8, "AIFC")) return named("public.aifc-audio");
  if (startsWith(h, 0, "caff")) return named("com.apple.coreaudio-format");
  if (startsWith(h, 0, "fLaC")) return named("org.xiph.flac");
  if (startsWith(h, 0, "ID3") || isMpegAudioFrame(h, false)) return named("public.mp3");
  if (isMpegAudioFrame(h, true)) return named("public.aac-audio");
  if (startsWith(h, 4, "ftyp")) {
    // The major brand tells sound-only MPEG-4 and QuickTime from the rest.
    if (startsWith(h, 8, "M4A ") || startsWith(h, 8, "M4B ")) return named("public.mpeg-4-audio");
    if (startsWith(h, 8, "qt  ")) return named("com.apple.quicktime-movie");
    return named("public.mpeg-4");
  }
  // Old QuickTime files begin with one of these atoms and no "ftyp".
  for (const auto atom : {"moov", "mdat", "wide", "free", "skip"}) {
    if (startsWith(h, 4, atom)) return named("com.apple.quicktime-movie");
  }
  return std::nullopt;
}

}  // namespace tolva::AudioImport
