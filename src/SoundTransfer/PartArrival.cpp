#include "SoundTransfer/PartArrival.hpp"

#include "TolvaCore/PathComponent.hpp"
#include "TolvaSync/SoundTransferError.hpp"

namespace tolva::SoundTransfer {

namespace fs = std::filesystem;
using TolvaSync::SoundTransferError;

namespace {

constexpr int downloadTries = 3;

// Removes the arriving file however the arrival ends.
class ArrivingFile {
 public:
  explicit ArrivingFile(fs::path path) : path_(std::move(path)) {}
  ~ArrivingFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  ArrivingFile(const ArrivingFile&) = delete;
  ArrivingFile& operator=(const ArrivingFile&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

fs::path receivePart(TolvaSync::SoundDatabase& database, const ExpectedPart& part, const fs::path& folder,
                     bool isConnected, const TolvaSync::PartProgress& progress) {
  if (!isConnected) throw SoundTransferError::of(SoundTransferError::Kind::interrupted);
  const auto destination = folder / TolvaCore::requirePlainPathComponent(part.fileName);
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);

  const ArrivingFile arriving(destination.string() + ".arriving");
  bool accepted = false;
  for (int attempt = 0; attempt < downloadTries && !accepted; ++attempt) {
    database.download(part.recordName, arriving.path(), progress);
    accepted = fileDigest(arriving.path()) == part.content;
  }
  if (!accepted) throw SoundTransferError::of(SoundTransferError::Kind::damaged);

  fs::permissions(arriving.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  std::error_code ignored;
  fs::remove(destination, ignored);
  fs::rename(arriving.path(), destination);
  return destination;
}

}  // namespace tolva::SoundTransfer
