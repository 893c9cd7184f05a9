// The parts of PackManifest that read files: digests and folder descriptions.
#include "LanguagePacks/PackError.hpp"
#include "LanguagePacks/PackManifest.hpp"
#include "TolvaCore/Hex.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>

namespace tolva::LanguagePacks {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t blockBytes = 4 * 1024 * 1024;

[[noreturn]] void throwFileError(const char* what, const fs::path& file, int error) {
  throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Closes on every way out; a failing close changes nothing for a reader.
struct ReadDescriptor {
  int fd;
  ~ReadDescriptor() { ::close(fd); }
};

}  // namespace

std::string PackManifest::sha256(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throwFileError("open", file, errno);
  const ReadDescriptor descriptor{fd};

  std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 unavailable");
  std::vector<unsigned char> block(blockBytes);
  for (;;) {
    const ssize_t count = ::read(descriptor.fd, block.data(), block.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      throwFileError("read", file, errno);
    }
    if (count == 0) break;
    EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(count));
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest, &length);
  return TolvaCore::lowerHex(std::span(digest, length));
}

PackManifest PackManifest::describingFolder(const fs::path& folder) {
  const fs::path root = folder.lexically_normal();
  std::error_code error;
  fs::recursive_directory_iterator entries(root, error);
  if (error) throw PackError::unavailable();

  PackManifest manifest{1, {}};
  for (auto it = fs::begin(entries); it != fs::end(entries); it.increment(error)) {
    if (error) throw fs::filesystem_error("list", root, error);
    const auto& entry = *it;
    if (entry.path().filename().string().starts_with('.')) {
      it.disable_recursion_pending();
      continue;
    }
    // Links are not followed: a pack lists only what it holds itself.
    if (entry.symlink_status().type() != fs::file_type::regular) continue;
    const auto relative = entry.path().lexically_relative(root).generic_string();
    if (relative == fileName) continue;
    manifest.files.push_back(File{relative, static_cast<std::int64_t>(entry.file_size()), sha256(entry.path())});
  }
  std::ranges::sort(manifest.files, {}, &File::path);
  return manifest;
}

}  // namespace tolva::LanguagePacks
