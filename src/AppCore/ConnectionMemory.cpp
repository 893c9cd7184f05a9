#include "AppCore/ConnectionMemory.hpp"

#include "Platform/Http/UrlError.hpp"

namespace tolva::AppCore {

void ConnectionMemory::note(std::error_code transferError) {
  using Platform::UrlError;
  const bool offline = transferError == UrlError::notConnectedToInternet ||
                       transferError == UrlError::networkConnectionLost || transferError == UrlError::dataNotAllowed;
  std::lock_guard guard(lock_);
  offline_ = offline;
}

bool ConnectionMemory::isOffline() const {
  std::lock_guard guard(lock_);
  return offline_;
}

}  // namespace tolva::AppCore
