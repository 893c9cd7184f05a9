#include "Vault/SealedFileReader.hpp"

#include "Vault/VaultError.hpp"

#include <algorithm>
#include <limits>

namespace tolva::Vault {

namespace {

constexpr std::int64_t headerSize = FrameCipher::headerSize;
constexpr std::int64_t tagSize = FrameCipher::tagSize;

}  // namespace

SealedFileReader::SealedFileReader(const std::filesystem::path& file, const SymmetricKey& key, ByteView context)
    : descriptor_(FileDescriptor::openForReading(file)) {
  fileSize_ = descriptor_.size();
  if (fileSize_ < headerSize) throw VaultError::truncated();
  FrameCipher::Header header{};
  descriptor_.readExactlyAt(header.data(), header.size(), 0);
  cipher_.emplace(header, key, context);
  if (fileSize_ < headerSize + tagSize) throw VaultError::truncated();

  const std::int64_t body = fileSize_ - headerSize;
  const std::int64_t sealedFrame = cipher_->frameSize() + tagSize;
  const std::int64_t count = (body + sealedFrame - 1) / sealedFrame;
  if (count > std::int64_t(std::numeric_limits<std::uint32_t>::max())) throw VaultError::malformed();
  if (body - (count - 1) * sealedFrame < tagSize) throw VaultError::truncated();
  length_ = body - tagSize * count;
  frameCount_ = count;
  frameSize_ = cipher_->frameSize();
  proveLastFrame();
}

// Without this check a file cut off after a whole frame would read as a
// shorter, intact file.
void SealedFileReader::proveLastFrame() const {
  const auto last = frameCount_ - 1;
  try {
    fetch(last);
  } catch (const VaultError& error) {
    if (error.kind() != VaultError::Kind::cannotOpen) throw;
    const auto frame = readSealedFrame(last);
    try {
      cipher_->open(frame, static_cast<std::uint32_t>(last), false);
    } catch (const VaultError&) {
      throw VaultError::cannotOpen();
    }
    throw VaultError::truncated();
  }
}

Bytes SealedFileReader::readSealedFrame(std::int64_t index) const {
  const std::int64_t sealedFrame = frameSize_ + tagSize;
  const std::int64_t offset = headerSize + index * sealedFrame;
  Bytes frame(static_cast<std::size_t>(std::min(sealedFrame, fileSize_ - offset)));
  descriptor_.readExactlyAt(frame.data(), frame.size(), offset);
  return frame;
}

SealedFileReader::Plaintext SealedFileReader::fetch(std::int64_t index) const {
  {
    std::lock_guard lock(cacheLock_);
    if (cache_ && cache_->first == index) return cache_->second;
  }
  // Reading and decrypting happen outside the lock, so readers of other
  // frames are not held up.
  auto plaintext = std::make_shared<const Bytes>(
      cipher_->open(readSealedFrame(index), static_cast<std::uint32_t>(index), index == frameCount_ - 1));
  std::lock_guard lock(cacheLock_);
  cache_.emplace(index, plaintext);
  return plaintext;
}

Bytes SealedFileReader::read(std::int64_t offset, std::int64_t count) const {
  if (offset < 0 || count < 0) throw VaultError::outOfRange();
  if (offset >= length_) return {};
  // offset + count may pass the largest 64-bit value: saturate at the end.
  const std::int64_t end = count > length_ - offset ? length_ : offset + count;
  Bytes result;
  result.reserve(static_cast<std::size_t>(end - offset));
  std::int64_t position = offset;
  while (position < end) {
    const auto frame = fetch(position / frameSize_);
    const std::int64_t within = position % frameSize_;
    const std::int64_t stop = std::min(within + (end - position), std::int64_t(frame->size()));
    if (within >= stop) throw VaultError::truncated();
    result.insert(result.end(), frame->begin() + within, frame->begin() + stop);
    position += stop - within;
  }
  return result;
}

}  // namespace tolva::Vault
