#pragma once
#include "LanguagesUI/PackServices.hpp"
#include "LanguagesUI/Samples/StepFeed.hpp"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace tolva::LanguagesUI {

// An in-memory pack library and model preparer for the gallery and tests.
// Downloads and preparations move only by the steps handed in (`feed…`), so
// every state holds still until the next one. A stopped download of a pack
// that can pause keeps its fraction as an unfinished download. The
// application never uses it. Safe from any thread (its calls run on workers).
class SamplePackLibrary final : public SettingsUI::PackLibraryProviding,
                                public SettingsUI::ModelPreparing,
                                public PackSpeedReporting,
                                public PackDownloadStopping {
 public:
  struct Pack {
    LanguagePacks::PackState state{LanguagePacks::PackState::NotInstalled{}};
    bool canPause = true;
    std::optional<DeviceCapacity::PackSpeed> speed;  // given once the pack is ready
    std::optional<SettingsUI::UnfinishedDownload> unfinished;
    bool removalFails = false;
  };

  // Packs not named here are not installed and can pause.
  explicit SamplePackLibrary(std::map<std::string, Pack> packs = {});

  LanguagePacks::PackState state(const LanguagePacks::LanguagePack& pack) override;
  // Reports each fed fraction (from the unfinished one on a resume); a fed
  // failure throws it, a stop throws `cancelled`, the end leaves the pack
  // needing preparation.
  void download(const LanguagePacks::LanguagePack& pack,
                const std::function<void(const SettingsUI::PackDownloadProgress&)>& onProgress) override;
  // Leaves the pack not installed, or throws when told to fail.
  void remove(const LanguagePacks::LanguagePack& pack) override;
  bool canPause(const LanguagePacks::LanguagePack& pack) const override;
  std::optional<SettingsUI::UnfinishedDownload> unfinishedDownload(const LanguagePacks::LanguagePack& pack) override;
  void discardUnfinished(const LanguagePacks::LanguagePack& pack) override;
  // Reports each fed fraction; a fed failure throws, the end leaves the pack ready.
  void prepare(const LanguagePacks::LanguagePack& pack, const std::function<void(double)>& onProgress) override;
  std::optional<DeviceCapacity::PackSpeed> speed(const LanguagePacks::LanguagePack& pack) override;
  void stopDownload(const LanguagePacks::LanguagePack& pack) override;

  // The next step of the pack's download or preparation, whichever runs.
  void feed(const std::string& packID, SampleStep step) { feed_.push(packID, step); }
  // Whether the pack's download or preparation waits for its next step.
  bool isWaiting(const std::string& packID) const { return feed_.isWaiting(packID); }
  // Ends every download and preparation under way (they fail) and any later one.
  void shutDown() { feed_.shutDown(); }

  Pack pack(const std::string& packID) const;
  int removals() const;

 private:
  Pack& entry(const std::string& packID);
  mutable std::mutex mutex_;
  std::map<std::string, Pack> packs_;
  std::set<std::string> downloading_;
  int removals_ = 0;
  StepFeed feed_;
};

}  // namespace tolva::LanguagesUI
