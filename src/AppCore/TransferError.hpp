#pragma once
#include <stdexcept>
#include <string>

namespace tolva::AppCore {

// A pack file that could not be taken: the server's answer or the received
// bytes do not match what the manifest promised.
struct TransferError : std::runtime_error {
  enum class Case {
    badAnswer,   // `status`: the server answered other than 200 or 206
    wrongSize,   // more or fewer bytes than the manifest's size
    wrongDigest, // the bytes' SHA-256 is not the manifest's
  };

  TransferError(Case kind, std::string path, long status = 0);

  Case kind;
  std::string path;
  long status;
};

}  // namespace tolva::AppCore
