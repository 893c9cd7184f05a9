#pragma once
// The state of a simulated cloud kept in a folder, so that every process
// given the same folder (on one machine, or on several sharing the folder)
// works on one account. The state is "account.json", read and written whole
// under an exclusive lock on the file "lock"; each sound blob is one file of
// the subfolder "sound". Folders are 0700 and files 0600.
//
// Safe from any thread and any number of processes: each unit opens the lock
// file anew, so the lock excludes units of this process too. Nothing is
// cached between units.
#include "TolvaSync/InMemoryCloud.hpp"
#include "TolvaSync/SharedCloudState.hpp"

#include <filesystem>
#include <memory>

namespace tolva::SharedFolderCloud {

using Records::Bytes;

class SharedCloudFolder final : public TolvaSync::SharedCloudState {
 public:
  // Creates the folder with its "sound" subfolder and lock file when
  // missing. SharedFolderCloudError::notWritable when it cannot.
  explicit SharedCloudFolder(std::filesystem::path folder);

  // An unreadable or foreign "account.json" reads as a fresh account; the
  // file is written (atomically) only when its bytes change. Throws
  // notWritable when the lock file cannot be opened, and the file system's
  // error when the snapshot cannot be written.
  void update(const std::function<void(TolvaSync::CloudState&)>& body) override;
  // The quota test and the write are one locked unit, so processes cannot
  // together pass the quota. SoundTransferError storageFull or interrupted;
  // SharedFolderCloudError::unencodableName for a name with no file name.
  void storeSound(const Bytes& bytes, const std::string& name) override;
  std::optional<Bytes> sound(const std::string& name) override;
  std::map<std::string, std::int64_t> soundByteCounts() override;
  void deleteSounds(const std::vector<std::string>& names) override;

  // The blob's file; none for a name that cannot be encoded.
  std::optional<std::filesystem::path> soundFile(const std::string& name) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  template <class Body>
  auto withLock(Body&& body);
  std::map<std::string, std::int64_t> listSound() const;
  void removeAllSound() const;

  const std::filesystem::path folder_;
};

// A simulated cloud in shared mode over the folder; passes on the folder's
// SharedFolderCloudError.
std::shared_ptr<TolvaSync::InMemoryCloud> openCloudInFolder(const std::filesystem::path& folder);

}  // namespace tolva::SharedFolderCloud
