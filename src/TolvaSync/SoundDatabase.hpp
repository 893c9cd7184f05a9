#pragma once
// The store of recordings' sound parts in the cloud, as the sound transfer
// uses it. A part's record name is the caller's. Each call blocks until it is
// done; any number may run at once from any threads.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tolva::TolvaSync {

// The finished fraction, 0 to 1, of the one part being moved.
using PartProgress = std::function<void(double)>;

class SoundDatabase {
 public:
  virtual ~SoundDatabase() = default;

  // Stores the file's bytes as the part. SoundTransferError: missingFile when
  // the file cannot be read, storageFull, interrupted.
  virtual void upload(const std::string& part, const std::filesystem::path& file, const PartProgress& progress) = 0;
  // Writes the part's bytes to `destination`, replacing it in one step.
  // SoundTransferError interrupted or notFound; the file system's own error
  // when the destination cannot be written.
  virtual void download(const std::string& part, const std::filesystem::path& destination,
                        const PartProgress& progress) = 0;
  // Removes the parts; names not stored are passed over.
  // SoundTransferError::interrupted.
  virtual void deleteParts(const std::vector<std::string>& parts) = 0;
  // Completes an upload that the system carried on from an earlier run;
  // false when there is none or it cannot complete. Never throws.
  virtual bool continueCarriedUpload(const std::string& part, const PartProgress& progress) = 0;
  // Drops every carried upload not named in `keep`. Never throws.
  virtual void cancelCarriedUploads(const std::set<std::string>& keep) = 0;
};

}  // namespace tolva::TolvaSync
