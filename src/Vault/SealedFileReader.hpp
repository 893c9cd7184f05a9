#pragma once
#include "Vault/Bytes.hpp"
#include "Vault/FileDescriptor.hpp"
#include "Vault/FrameCipher.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tolva::Vault {

// Random-access decryption of a sealed file: a read opens only the frames that
// cover it, and the most recent frame is kept, so sequential small reads cost
// one decryption per frame. Safe to read from several threads at once.
class SealedFileReader {
 public:
  // Opens `file`, checks its header and structure and proves its last frame.
  // VaultError::io (open or size failed), truncated (shorter than a header
  // and one tag, or cut off after a whole frame), malformed (bad header, more
  // than 2^32 − 1 frames), cannotOpen (wrong key or context, altered bytes).
  SealedFileReader(const std::filesystem::path& file, const SymmetricKey& key, ByteView context);

  std::int64_t length() const { return length_; }
  std::int64_t frameSize() const { return frameSize_; }
  std::int64_t frameCount() const { return frameCount_; }

  // Up to `count` plaintext bytes from `offset`; fewer at the end, none from
  // `length()` on. VaultError::outOfRange for a negative offset or count;
  // cannotOpen or truncated when a frame on the way is damaged.
  Bytes read(std::int64_t offset, std::int64_t count) const;

 private:
  using Plaintext = std::shared_ptr<const Bytes>;

  Plaintext fetch(std::int64_t index) const;
  Bytes readSealedFrame(std::int64_t index) const;
  void proveLastFrame() const;

  FileDescriptor descriptor_;
  std::optional<FrameCipher> cipher_;
  std::int64_t fileSize_ = 0;
  std::int64_t length_ = 0;
  std::int64_t frameSize_ = 0;
  std::int64_t frameCount_ = 0;
  mutable std::mutex cacheLock_;
  mutable std::optional<std::pair<std::int64_t, Plaintext>> cache_;
};

}  // namespace tolva::Vault
