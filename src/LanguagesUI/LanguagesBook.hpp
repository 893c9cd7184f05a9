#pragma once
// The languages model's bookkeeping without threads or Qt: what the library
// last reported of each pack, what the model's own work set, sizes, speeds,
// which language started a shared pack, which packs have a task and why a
// running download is being stopped. Every rule of which operation applies in
// which state lives here; the Qt model runs the service calls these steps
// ask for and feeds their answers back.
#include "LanguagesUI/PackRows.hpp"

#include <map>
#include <set>

namespace tolva::LanguagesUI {

class LanguagesBook {
 public:
  // `catalogue` is where offers are looked up (the built-in catalogue in the
  // application).
  LanguagesBook(std::vector<LanguageCode> languages, std::vector<LanguagePack> catalogue);

  const std::vector<LanguageCode>& languages() const { return languages_; }

  // One row per offered language, in order, computed afresh.
  std::vector<LanguageRow> rows() const;
  // Languages whose row shows `installed`, in row order.
  std::vector<LanguageCode> installedLanguages() const;
  // The offered packs of rows that are on the device, each once, in row order.
  std::vector<LanguagePack> packsOnDevice() const;
  // The offered languages whose offered pack is `pack`.
  std::vector<LanguageCode> languagesUsing(const LanguagePack& pack) const;
  // The language that started the pack's work, else its first language.
  std::optional<LanguageCode> initiator(const LanguagePack& pack) const;
  // What the model's work set, else what the library reported, else
  // available (downloadable) or unavailable.
  PackRowStatus status(const LanguagePack& pack) const;
  // The offered packs, each once, in language order: what a refresh reads.
  std::vector<LanguagePack> offeredPacks() const;
  bool hasTask(const LanguagePack& pack) const { return tasks_.count(pack.id) > 0; }
  std::optional<std::int64_t> size(const LanguagePack& pack) const;

  // A refresh's reading of one pack. `speed` counts only for a ready pack.
  void read(const LanguagePack& pack, std::optional<std::int64_t> size, const LanguagePacks::PackState& state,
            std::optional<DeviceCapacity::PackSpeed> speed);
  // Whether a refresh asks the library for the pack's unfinished download:
  // the pack is not installed and no task works on it.
  bool wantsUnfinished(const LanguagePack& pack, const LanguagePacks::PackState& state) const;
  // The answer; shows it paused unless a task started meanwhile. True when
  // that download still runs, so its progress should show again at once.
  bool readUnfinished(const LanguagePack& pack, const SettingsUI::UnfinishedDownload& unfinished);

  // Starts or resumes a download when the status allows it (available,
  // failed, paused) and no task runs; the pack then has a task. `language`
  // becomes the initiator when given. Answers whether to start.
  bool startDownload(const LanguagePack& pack, const std::optional<LanguageCode>& language);
  // A progress value of the running download; the fraction never goes back.
  void progressed(const LanguagePack& pack, const SettingsUI::PackDownloadProgress& progress);

  enum class AfterDownload { prepare, discardUnfinished, settle };
  // The download returned: none is success. A cancellation the user asked as
  // a pause keeps the download paused; any other cancellation asks for its
  // data to be discarded; other failures show on the row.
  AfterDownload downloadEnded(const LanguagePack& pack, const std::optional<SettingsUI::PackDownloadFailure>& failure);
  // The discarded download shows as available with `size`.
  void discarded(const LanguagePack& pack, std::optional<std::int64_t> size);

  // Prepares a pack that needs it or whose preparation failed, when no task
  // runs; the pack then has a task. Answers whether to start.
  bool startPreparation(const LanguagePack& pack, const LanguageCode& language);
  // The preparation step of a task (also after a completed download).
  void preparationBegan(const LanguagePack& pack);
  void preparationProgressed(const LanguagePack& pack, double fraction);
  void preparationFailed(const LanguagePack& pack);

  // The last step of every task, after its refresh: the task ends and only
  // the outcomes the library cannot express (paused, failed) stay.
  void settle(const LanguagePack& pack);

  // Records a pause of a downloading pack whose download can pause, unless a
  // stop is already recorded. Answers whether a running task must be stopped.
  bool pause(const LanguagePack& pack, bool canPause);
  enum class CancelStep { nothing, stopTask, discardPaused };
  // A downloading pack records the intent (the first one wins); a paused pack
  // without a task shows available at once and gets a discarding task.
  CancelStep cancel(const LanguagePack& pack);

  // Whether a removal may run (no task works on the pack).
  bool mayRemove(const LanguagePack& pack) const { return !hasTask(pack); }
  // After the library's removal, successful or not.
  void removed(const LanguagePack& pack) { inFlight_.erase(pack.id); }

 private:
  enum class StopIntent { pause, cancel };
  std::vector<LanguageCode> languages_;
  std::vector<LanguagePack> catalogue_;
  std::map<std::string, PackRowStatus> reported_;
  std::map<std::string, PackRowStatus> inFlight_;
  std::map<std::string, std::int64_t> sizes_;
  std::map<std::string, DeviceCapacity::PackSpeed> speeds_;
  std::map<std::string, LanguageCode> initiators_;
  std::set<std::string> tasks_;
  std::map<std::string, StopIntent> stopIntents_;
};

}  // namespace tolva::LanguagesUI
