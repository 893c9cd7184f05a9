#include "AudioImport/ImportError.hpp"

namespace tolva::AudioImport {

const char* ImportError::what() const noexcept {
  switch (kind_) {
    case Case::unsupportedType: return "unsupportedType";
    case Case::noAudioTrack: return "noAudioTrack";
    case Case::unreadable: return "unreadable";
    case Case::tooShort: return "tooShort";
    case Case::protectedContent: return "protectedContent";
    case Case::copyFailed: return "copyFailed";
  }
  return "ImportError";
}

}  // namespace tolva::AudioImport
