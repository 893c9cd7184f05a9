#pragma once
// The sound transfer's sound database over the sound blobs of a simulated
// cloud (memory or shared mode); a part's record name is its blob's name. It
// can be told to misbehave as the real service does at times: be offline,
// interrupt an upload after a number of good ones, let the system carry an
// interrupted upload on, damage downloaded bytes. It records the part names it
// uploaded, downloaded and completed from a carried upload.
//
// Safe from any thread. The faults sit behind their own lock, held only for
// the few reads and writes of one step, never while the cloud is used or a
// progress callback runs.
#include "TolvaSync/InMemoryCloud.hpp"
#include "TolvaSync/SoundDatabase.hpp"

#include <memory>
#include <mutex>
#include <optional>

namespace tolva::TolvaSync {

class InMemorySoundDatabase final : public SoundDatabase {
 public:
  explicit InMemorySoundDatabase(std::shared_ptr<InMemoryCloud> cloud);

  void upload(const std::string& part, const std::filesystem::path& file, const PartProgress& progress) override;
  void download(const std::string& part, const std::filesystem::path& destination,
                const PartProgress& progress) override;
  void deleteParts(const std::vector<std::string>& parts) override;
  bool continueCarriedUpload(const std::string& part, const PartProgress& progress) override;
  void cancelCarriedUploads(const std::set<std::string>& keep) override;

  // For whoever drives a simulation.
  void setOnline(bool online);
  // Lets the next `after` uploads made while online through and interrupts
  // the one after them; the interrupted bytes become a carried upload when
  // `systemCarriesOn`.
  void interruptUploads(std::int64_t after, bool systemCarriesOn);
  // The next `count` downloads deliver bytes with their middle byte inverted.
  void damageDownloads(std::int64_t count);
  std::vector<std::string> uploads() const;
  std::vector<std::string> downloads() const;
  std::vector<std::string> resumed() const;

 private:
  struct Faults {
    bool online = true;
    std::optional<std::int64_t> uploadsBeforeInterruption;
    bool systemCarriesOn = false;
    std::vector<std::string> resumed;
    std::int64_t damagedDownloads = 0;
    std::vector<std::string> uploads;
    std::vector<std::string> downloads;
  };

  bool online() const;

  const std::shared_ptr<InMemoryCloud> cloud_;
  mutable std::mutex lock_;
  Faults faults_;
};

}  // namespace tolva::TolvaSync
