#include "AudioImport/InboxError.hpp"

namespace tolva::AudioImport {

const char* InboxError::what() const noexcept {
  switch (kind_) {
    case Case::containerUnavailable: return "containerUnavailable";
    case Case::itemMissing: return "itemMissing";
    case Case::invalidFileName: return "invalidFileName";
  }
  return "InboxError";
}

}  // namespace tolva::AudioImport
