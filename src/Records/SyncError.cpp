#include "Records/SyncError.hpp"

namespace tolva::Records {

const char* SyncError::what() const noexcept {
  switch (kind_) {
    case Kind::notEnabled: return "SyncError.notEnabled";
    case Kind::libraryKeyMissing: return "SyncError.libraryKeyMissing";
    case Kind::wrongLibraryKey: return "SyncError.wrongLibraryKey";
  }
  return "SyncError";
}

}  // namespace tolva::Records
