#pragma once
#include "LanguagePacks/LanguagePack.hpp"
#include "LanguagePacks/PackDownloading.hpp"
#include "LanguagePacks/PackState.hpp"
#include "LanguagePacks/Receipt.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/WallClock.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tolva::LanguagePacks {

// The language packs installed on this device, one folder per pack under the
// packs folder:
//   <id>/receipt.json  the pack's Receipt; a readable one makes it installed
//   <id>/model/        what the downloader fetched
// Every question reads the receipt again; nothing is cached. Other entries
// of the packs folder (the shared models) are left alone.
//
// Operations run one at a time: each holds the library's lock, except that
// `install` lets go of it while the downloader works, so states, progress,
// other installs and removals go on meanwhile. Safe from any thread.
class PackLibrary {
 public:
  using Progress = PackDownloading::Progress;

  // `systemBuild` is the stamp of the running system and application
  // (`buildStamp`); a pack prepared on another stamp needs preparing again.
  // Creates nothing on disk.
  PackLibrary(std::filesystem::path directory, std::string systemBuild,
              std::shared_ptr<const TolvaCore::WallClock> clock = std::make_shared<TolvaCore::SystemWallClock>());

  // "<system version> · app <application version>"; the application version
  // is left empty when unknown.
  static std::string buildStamp(const std::string& systemVersion, const std::optional<std::string>& appVersion);

  const std::filesystem::path& directory() const { return directory_; }
  const std::string& systemBuild() const { return systemBuild_; }

  // <directory>/<id>/model. Pure path arithmetic, without the lock. Throws
  // PackError::unavailable when the id is not a single plain file name.
  std::filesystem::path modelDirectory(const LanguagePack& pack) const;

  // `downloading` while an install of the pack runs in this process (even over
  // an older receipt); else `ready` or `needsPreparation` by the receipt's
  // stamp; else `unavailable` or `notInstalled` by the pack's source. A
  // missing or damaged receipt counts as none. Never fails.
  PackState state(const LanguagePack& pack) const;

  // The catalogue's packs that have a readable receipt, in catalogue order.
  std::vector<LanguagePack> installedPacks() const;

  // The first installed pack made for `language`, else the first installed
  // multilingual base, else none.
  std::optional<LanguagePack> installedPack(const TolvaCore::LanguageCode& language) const;

  // Downloads the pack through `downloader` and writes its receipt. Returns at
  // once when an install of the pack already runs. A resumable downloader
  // keeps the partial files of an unfinished download to continue from; an
  // installed pack, or any pack with a downloader that cannot resume, starts
  // from an empty folder. `progress` is called with each fraction the
  // downloader reports, outside the lock.
  // Throws PackError::unavailable (not downloadable, or an unusable id),
  // PackError::downloadFailed (the downloader failed; its partial files stay
  // only when it can resume), PackError::incomplete (nothing was fetched), and
  // std::filesystem::filesystem_error or std::system_error when the folder or
  // the receipt cannot be written.
  void install(const LanguagePack& pack, PackDownloading& downloader, Progress progress = {});

  // Drops the partial files of a failed download; leaves an installed pack
  // and a running download alone. Never fails.
  void discardUnfinished(const LanguagePack& pack);

  // Stamps the receipt with the current build stamp. Throws
  // PackError::notInstalled without a readable receipt, std::system_error
  // when it cannot be written (the old receipt then stays).
  void markPrepared(const LanguagePack& pack);

  // Deletes the pack's folder with everything in it, never following a
  // symbolic link out of it; nothing there is no error. Throws
  // std::filesystem::filesystem_error when the removal fails.
  void remove(const LanguagePack& pack);

  // Removes the folders of packs the catalogue no longer knows: entries that
  // hold a "receipt.json" or a "model" and are not named after a catalogue
  // pack. Links are never followed or removed. Answers how many were removed;
  // failures are skipped. Never fails.
  int removeStrayFolders();

 private:
  struct Downloads {
    std::mutex mutex;
    std::map<std::string, double> fractions;
  };

  std::optional<std::filesystem::path> packFolder(const LanguagePack& pack) const;
  std::optional<Receipt> readReceipt(const LanguagePack& pack) const;
  void writeReceipt(const Receipt& receipt, const LanguagePack& pack) const;
  void finishDownload(const std::string& packID);

  std::filesystem::path directory_;
  std::string systemBuild_;
  std::shared_ptr<const TolvaCore::WallClock> clock_;
  // Shared with the progress relays, which hold it weakly: a report that
  // arrives after the library is gone changes nothing.
  std::shared_ptr<Downloads> downloads_;
};

}  // namespace tolva::LanguagePacks
