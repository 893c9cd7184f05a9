#pragma once
#include "Vault/Bytes.hpp"
#include "Vault/FileDescriptor.hpp"
#include "Vault/FileProtection.hpp"
#include "Vault/FrameCipher.hpp"
#include "Vault/FrameCounter.hpp"

#include <filesystem>

namespace tolva::Vault {

// Streams plaintext into a new sealed file. Holds at most one frame of
// plaintext between calls. Used by one owner at a time; no lock.
//
// A file is complete only after `finish` returned. A writer released without
// `finish` or `discard` closes its file and leaves it as it is, without a last
// frame, so the reader rejects it.
class SealedFileWriter {
 public:
  // Creates `destination` (0600, excluded from backups, replacing any file
  // there) and writes a new header for `frameSize` (1 to 2^24). Throws
  // VaultError; a file that was created is removed again.
  SealedFileWriter(std::filesystem::path destination, const SymmetricKey& key, ByteView context,
                   std::uint32_t frameSize, FileProtection protection);

  // Adds plaintext; seals and writes every frame known not to be the last.
  // VaultError::io code 9 (EBADF) after finish or discard; VaultError::io on
  // a failed write, VaultError::malformed when the frame index would repeat.
  // After a failure the writer is no longer usable: discard it.
  void write(ByteView bytes);
  // Seals the pending bytes as the last frame, forces the file to storage and
  // closes it. VaultError::io code 9 after finish or discard.
  void finish();
  // Closes and deletes the file, ignoring failures. Does nothing once finished
  // or discarded.
  void discard();

 private:
  enum class State { writing, finished, discarded };

  SealedFileWriter(std::filesystem::path destination, const FrameCipher::Header& header, const SymmetricKey& key,
                   ByteView context, FileProtection protection);

  void requireWriting() const;
  void sealInnerFrame(ByteView plaintext);

  std::filesystem::path url_;
  FrameCipher cipher_;
  FileDescriptor handle_;
  Bytes pending_;
  FrameCounter nextIndex_;
  State state_ = State::writing;
};

}  // namespace tolva::Vault
