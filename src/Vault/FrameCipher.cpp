#include "Vault/FrameCipher.hpp"

#include "TolvaCore/SecureRandom.hpp"
#include "Vault/AesGcm.hpp"
#include "Vault/KeyDerivation.hpp"
#include "Vault/Labels.hpp"
#include "Vault/VaultError.hpp"

#include <algorithm>

namespace tolva::Vault {

namespace {

constexpr std::array<std::uint8_t, 4> magic = {'T', 'L', 'F', '1'};
constexpr std::size_t saltOffset = 8;
constexpr std::size_t saltSize = 16;
constexpr std::size_t prefixOffset = 24;

std::uint32_t frameSizeOf(ByteView header) {
  return (std::uint32_t(header[4]) << 24) | (std::uint32_t(header[5]) << 16) | (std::uint32_t(header[6]) << 8) |
         std::uint32_t(header[7]);
}

SymmetricKey fileKey(ByteView header, const SymmetricKey& key, ByteView context) {
  Bytes info;
  info.reserve(Labels::sealedFile.size() + header.size() + context.size());
  const auto label = textBytes(Labels::sealedFile);
  info.insert(info.end(), label.begin(), label.end());
  info.insert(info.end(), header.begin(), header.end());
  info.insert(info.end(), context.begin(), context.end());
  return hkdfSha256(key.bytes(), header.subspan(saltOffset, saltSize), info);
}

ByteView checkedHeader(ByteView header) {
  if (header.size() != FrameCipher::headerSize || !std::equal(magic.begin(), magic.end(), header.begin()) ||
      header[FrameCipher::headerSize - 1] != 0)
    throw VaultError::malformed();
  const auto frameSize = frameSizeOf(header);
  if (frameSize < 1 || frameSize > FrameCipher::largestFrameSize) throw VaultError::malformed();
  return header;
}

}  // namespace

FrameCipher::Header FrameCipher::header(std::uint32_t frameSize) {
  Header header{};
  std::copy(magic.begin(), magic.end(), header.begin());
  header[4] = std::uint8_t(frameSize >> 24);
  header[5] = std::uint8_t(frameSize >> 16);
  header[6] = std::uint8_t(frameSize >> 8);
  header[7] = std::uint8_t(frameSize);
  TolvaCore::fillSecureRandom(header.data() + saltOffset, saltSize + 7);
  header[headerSize - 1] = 0;
  return header;
}

FrameCipher::FrameCipher(ByteView header, const SymmetricKey& key, ByteView context)
    : key_(fileKey(checkedHeader(header), key, context)), frameSize_(frameSizeOf(header)) {
  std::copy_n(header.begin() + prefixOffset, noncePrefix_.size(), noncePrefix_.begin());
}

FrameCipher::Nonce FrameCipher::nonce(std::uint32_t index, bool isFinal) const {
  Nonce nonce{};
  std::copy(noncePrefix_.begin(), noncePrefix_.end(), nonce.begin());
  nonce[7] = std::uint8_t(index >> 24);
  nonce[8] = std::uint8_t(index >> 16);
  nonce[9] = std::uint8_t(index >> 8);
  nonce[10] = std::uint8_t(index);
  nonce[11] = isFinal ? 1 : 0;
  return nonce;
}

Bytes FrameCipher::seal(ByteView plaintext, std::uint32_t index, bool isFinal) const {
  Bytes frame(plaintext.size() + tagSize);
  const auto frameNonce = nonce(index, isFinal);
  if (!AesGcm::encrypt(key_, frameNonce.data(), plaintext, {}, frame.data(), frame.data() + plaintext.size()))
    throw VaultError::malformed();
  return frame;
}

Bytes FrameCipher::open(ByteView frame, std::uint32_t index, bool isFinal) const {
  if (frame.size() < tagSize) throw VaultError::truncated();
  const std::size_t length = frame.size() - tagSize;
  Bytes plaintext(length);
  const auto frameNonce = nonce(index, isFinal);
  if (!AesGcm::decrypt(key_, frameNonce.data(), frame.first(length), {}, frame.data() + length, plaintext.data()))
    throw VaultError::cannotOpen();
  return plaintext;
}

}  // namespace tolva::Vault
