#include "SoundTransfer/FileDigest.hpp"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tolva::SoundTransfer {

namespace {

constexpr std::size_t chunkSize = 1'048'576;

}  // namespace

std::optional<FileDigest> fileDigest(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available");
  FileDigest result;
  std::vector<char> chunk(chunkSize);
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto count = in.gcount();
    if (count <= 0) break;
    EVP_DigestUpdate(context.get(), chunk.data(), static_cast<std::size_t>(count));
    result.byteCount += count;
  }
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), result.sha256.data(), &length);
  return result;
}

}  // namespace tolva::SoundTransfer
