#include "AppCore/TransferError.hpp"

namespace tolva::AppCore {

static std::string describe(TransferError::Case kind, const std::string& path, long status) {
  switch (kind) {
    case TransferError::Case::badAnswer: return "the server answered " + std::to_string(status) + " for " + path;
    case TransferError::Case::wrongSize: return "wrong size of " + path;
    case TransferError::Case::wrongDigest: return "wrong digest of " + path;
  }
  return path;
}

TransferError::TransferError(Case kind, std::string path, long status)
    : std::runtime_error(describe(kind, path, status)), kind(kind), path(std::move(path)), status(status) {}

}  // namespace tolva::AppCore
