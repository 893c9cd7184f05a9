#include "AppServices/AppServicesError.hpp"

namespace tolva::AppServices {

const char* AppServicesError::what() const noexcept {
  switch (kind_) {
    case Case::noRecording: return "noRecording";
    case Case::audioDestroyed: return "audioDestroyed";
    case Case::sessionNotFound: return "sessionNotFound";
  }
  return "unknown";
}

}  // namespace tolva::AppServices
