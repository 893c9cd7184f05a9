#include "SystemAudio/SystemAudioError.hpp"

namespace tolva::SystemAudio {

std::string fourCharacterText(std::uint32_t code) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto byte = static_cast<unsigned char>((code >> shift) & 0xff);
    // A byte that is not printable ASCII would not decode as UTF-8 on its own.
    text.push_back(byte >= 0x20 && byte < 0x7f ? char(byte) : '?');
  }
  return text;
}

}  // namespace tolva::SystemAudio
