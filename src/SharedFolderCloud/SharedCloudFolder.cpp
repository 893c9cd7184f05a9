#include "SharedFolderCloud/SharedCloudFolder.hpp"

#include "SharedFolderCloud/AccountSnapshot.hpp"
#include "SharedFolderCloud/BlobFileName.hpp"
#include "SharedFolderCloud/SharedFolderCloudError.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "TolvaSync/SoundTransferError.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tolva::SharedFolderCloud {
namespace {

using TolvaSync::CloudState;

constexpr const char* accountFileName = "account.json";
constexpr const char* lockFileName = "lock";
constexpr const char* soundFolderName = "sound";

SharedFolderCloudError notWritable() { return SharedFolderCloudError::of(SharedFolderCloudError::Kind::notWritable); }

// Holds the exclusive lock on an open lock file until destroyed.
class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& file)
      : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) throw notWritable();
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(fd_);
        throw notWritable();
      }
    }
  }
  ~HeldLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  int fd_;
};

std::string_view textOf(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A unit goes on without its sound folder: listing it then finds nothing,
// and storing a blob fails as an interrupted upload.
void remakeSoundFolder(const std::filesystem::path& folder) {
  try {
    TolvaCore::createPrivateFolders(folder);
  } catch (const std::filesystem::filesystem_error&) {
    return;
  }
}

}  // namespace

SharedCloudFolder::SharedCloudFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
  try {
    TolvaCore::createPrivateFolders(folder_ / soundFolderName);
  } catch (const std::filesystem::filesystem_error&) {
    throw notWritable();
  }
  const int fd = ::open((folder_ / lockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw notWritable();
  ::close(fd);
}

template <class Body>
auto SharedCloudFolder::withLock(Body&& body) {
  std::error_code missing;
  if (!std::filesystem::exists(folder_ / soundFolderName, missing)) remakeSoundFolder(folder_ / soundFolderName);
  HeldLock lock(folder_ / lockFileName);
  return body();
}

void SharedCloudFolder::update(const std::function<void(CloudState&)>& body) {
  withLock([&] {
    const auto previous = TolvaCore::readWholeFile(folder_ / accountFileName);
    auto state = previous ? decodeAccount(*previous).value_or(CloudState{}) : CloudState{};
    const auto account = state.account;
    const auto generation = state.generation;
    body(state);
    // A switched account or a deleted zone loses its sound, as in memory.
    if (state.account != account || state.generation != generation) removeAllSound();
    const auto encoded = encodeAccount(state);
    if (previous != encoded) TolvaCore::writePrivateFileAtomically(folder_ / accountFileName, encoded);
  });
}

std::optional<std::filesystem::path> SharedCloudFolder::soundFile(const std::string& name) const {
  const auto fileName = blobFileName(name);
  if (!fileName) return std::nullopt;
  return folder_ / soundFolderName / *fileName;
}

void SharedCloudFolder::storeSound(const Bytes& bytes, const std::string& name) {
  const auto file = soundFile(name);
  if (!file) throw SharedFolderCloudError::of(SharedFolderCloudError::Kind::unencodableName);
  withLock([&] {
    const auto previous = TolvaCore::readWholeFile(folder_ / accountFileName);
    const auto state = previous ? decodeAccount(*previous).value_or(CloudState{}) : CloudState{};
    if (!state.soundFits(listSound(), name, static_cast<std::int64_t>(bytes.size())))
      throw TolvaSync::SoundTransferError::of(TolvaSync::SoundTransferError::Kind::storageFull);
    try {
      TolvaCore::writePrivateFileAtomically(*file, textOf(bytes));
    } catch (const std::system_error&) {
      throw TolvaSync::SoundTransferError::of(TolvaSync::SoundTransferError::Kind::interrupted);
    }
  });
}

std::optional<Bytes> SharedCloudFolder::sound(const std::string& name) {
  const auto file = soundFile(name);
  if (!file) return std::nullopt;
  const auto text = TolvaCore::readWholeFile(*file);
  if (!text) return std::nullopt;
  return Bytes(text->begin(), text->end());
}

std::map<std::string, std::int64_t> SharedCloudFolder::soundByteCounts() {
  return withLock([&] { return listSound(); });
}

std::map<std::string, std::int64_t> SharedCloudFolder::listSound() const {
  std::map<std::string, std::int64_t> sizes;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_ / soundFolderName, error), end; !error && it != end;
       it.increment(error)) {
    const auto name = blobName(it->path().filename().string());
    if (!name) continue;
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(it->path(), sizeError);
    if (sizeError) continue;
    sizes[*name] = static_cast<std::int64_t>(size);
  }
  return sizes;
}

void SharedCloudFolder::deleteSounds(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    if (const auto file = soundFile(name)) {
      std::error_code ignored;  // a blob already gone is what was asked for
      std::filesystem::remove(*file, ignored);
    }
  }
}

void SharedCloudFolder::removeAllSound() const {
  std::error_code ignored;  // a blob left behind is passed over, as a failed delete is
  std::filesystem::remove_all(folder_ / soundFolderName, ignored);
  remakeSoundFolder(folder_ / soundFolderName);
}

std::shared_ptr<TolvaSync::InMemoryCloud> openCloudInFolder(const std::filesystem::path& folder) {
  return std::make_shared<TolvaSync::InMemoryCloud>(std::make_shared<SharedCloudFolder>(folder));
}

}  // namespace tolva::SharedFolderCloud
