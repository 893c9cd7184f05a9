#include "Vault/SealedFileWriter.hpp"

#include "Vault/OutputFile.hpp"
#include "Vault/VaultError.hpp"

#include <cerrno>
#include <unistd.h>

namespace tolva::Vault {

SealedFileWriter::SealedFileWriter(std::filesystem::path destination, const SymmetricKey& key, ByteView context,
                                   std::uint32_t frameSize, FileProtection protection)
    : SealedFileWriter(std::move(destination), FrameCipher::header(frameSize), key, context, protection) {}

// The cipher checks the header before any file is created.
SealedFileWriter::SealedFileWriter(std::filesystem::path destination, const FrameCipher::Header& header,
                                   const SymmetricKey& key, ByteView context, FileProtection protection)
    : url_(std::move(destination)), cipher_(header, key, context) {
  handle_ = createOutputFile(url_, protection);
  try {
    handle_.writeAll(header);
  } catch (...) {
    discard();
    throw;
  }
  pending_.reserve(static_cast<std::size_t>(cipher_.frameSize()));
}

void SealedFileWriter::requireWriting() const {
  if (state_ != State::writing || !handle_.isOpen()) throw VaultError::io(EBADF);
}

void SealedFileWriter::sealInnerFrame(ByteView plaintext) {
  const auto index = nextIndex_.takeForInnerFrame();
  handle_.writeAll(cipher_.seal(plaintext, index, false));
}

void SealedFileWriter::write(ByteView bytes) {
  requireWriting();
  const auto frameSize = static_cast<std::size_t>(cipher_.frameSize());
  // A full frame is sealed only once a further byte arrives: until then it may
  // be the last one. Whole frames of a long input are sealed without copying.
  while (!bytes.empty()) {
    if (pending_.size() == frameSize) {
      sealInnerFrame(pending_);
      pending_.clear();
    }
    if (pending_.empty() && bytes.size() > frameSize) {
      sealInnerFrame(bytes.first(frameSize));
      bytes = bytes.subspan(frameSize);
      continue;
    }
    const auto take = std::min(frameSize - pending_.size(), bytes.size());
    pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    bytes = bytes.subspan(take);
  }
}

void SealedFileWriter::finish() {
  requireWriting();
  handle_.writeAll(cipher_.seal(pending_, nextIndex_.finalIndex(), true));
  handle_.sync();
  handle_.close();
  pending_.clear();
  state_ = State::finished;
}

void SealedFileWriter::discard() {
  if (state_ != State::writing) return;
  state_ = State::discarded;
  handle_ = FileDescriptor();
  ::unlink(url_.c_str());
  pending_.clear();
}

}  // namespace tolva::Vault
