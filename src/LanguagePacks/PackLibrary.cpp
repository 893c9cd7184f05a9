#include "LanguagePacks/PackLibrary.hpp"

#include "LanguagePacks/FolderRemoval.hpp"
#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagePacks/PackError.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <set>

namespace tolva::LanguagePacks {

namespace fs = std::filesystem;

namespace {

constexpr const char* receiptName = "receipt.json";
constexpr const char* modelName = "model";

bool isRealFolder(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

bool holdsEntry(const fs::path& folder, const char* name) {
  std::error_code error;
  return fs::symlink_status(folder / name, error).type() != fs::file_type::not_found && !error;
}

// Clearing the ground before and after a download is best effort: what
// cannot be removed is at worst downloaded over.
void removeQuietly(const fs::path& path) {
  try {
    removeWithoutFollowingLinks(path);
  } catch (const fs::filesystem_error&) {
  }
}

bool isEmptyOrUnreadable(const fs::path& folder) {
  std::error_code error;
  const fs::directory_iterator entries(folder, error);
  return error || entries == fs::directory_iterator();
}

}  // namespace

PackLibrary::PackLibrary(fs::path directory, std::string systemBuild,
                         std::shared_ptr<const TolvaCore::WallClock> clock)
    : directory_(std::move(directory)),
      systemBuild_(std::move(systemBuild)),
      clock_(std::move(clock)),
      downloads_(std::make_shared<Downloads>()) {}

std::string PackLibrary::buildStamp(const std::string& systemVersion, const std::optional<std::string>& appVersion) {
  return systemVersion + " \u00B7 app " + appVersion.value_or("");
}

std::optional<fs::path> PackLibrary::packFolder(const LanguagePack& pack) const {
  // A pack's id becomes a folder name only when it cannot name anything else.
  if (!TolvaCore::isPlainPathComponent(pack.id)) return std::nullopt;
  return directory_ / pack.id;
}

fs::path PackLibrary::modelDirectory(const LanguagePack& pack) const {
  const auto folder = packFolder(pack);
  if (!folder) throw PackError::unavailable();
  return *folder / modelName;
}

std::optional<Receipt> PackLibrary::readReceipt(const LanguagePack& pack) const {
  const auto folder = packFolder(pack);
  if (!folder || !isRealFolder(*folder)) return std::nullopt;
  const fs::path file = *folder / receiptName;
  std::error_code error;
  if (fs::symlink_status(file, error).type() != fs::file_type::regular) return std::nullopt;
  const auto text = TolvaCore::readWholeFile(file);
  if (!text) return std::nullopt;
  try {
    return Receipt::fromJson(TolvaCore::parseJson(*text));
  } catch (const TolvaCore::DecodingError&) {
    // A damaged receipt means the pack is not installed, like a missing one.
    return std::nullopt;
  }
}

void PackLibrary::writeReceipt(const Receipt& receipt, const LanguagePack& pack) const {
  const auto folder = packFolder(pack);
  if (!folder) throw PackError::unavailable();
  TolvaCore::writePrivateFileAtomically(*folder / receiptName, TolvaCore::dumpCompact(receipt.toJson()));
}

PackState PackLibrary::state(const LanguagePack& pack) const {
  std::lock_guard lock(downloads_->mutex);
  if (const auto running = downloads_->fractions.find(pack.id); running != downloads_->fractions.end())
    return {PackState::Downloading{running->second}};
  if (const auto receipt = readReceipt(pack)) {
    if (receipt->preparedOnBuild == systemBuild_) return {PackState::Ready{}};
    return {PackState::NeedsPreparation{}};
  }
  if (!pack.isDownloadable()) return {PackState::Unavailable{}};
  return {PackState::NotInstalled{}};
}

std::vector<LanguagePack> PackLibrary::installedPacks() const {
  std::lock_guard lock(downloads_->mutex);
  std::vector<LanguagePack> installed;
  for (const auto& pack : PackCatalog::all())
    if (readReceipt(pack)) installed.push_back(pack);
  return installed;
}

std::optional<LanguagePack> PackLibrary::installedPack(const TolvaCore::LanguageCode& language) const {
  const auto installed = installedPacks();
  for (const auto& pack : installed)
    if (pack.language == language) return pack;
  for (const auto& pack : installed)
    if (pack.kind == LanguagePack::Kind::multilingualBase) return pack;
  return std::nullopt;
}

void PackLibrary::install(const LanguagePack& pack, PackDownloading& downloader, Progress progress) {
  if (!pack.isDownloadable()) throw PackError::unavailable();
  const auto folder = packFolder(pack);
  if (!folder) throw PackError::unavailable();
  const fs::path modelFolder = *folder / modelName;
  const bool resumable = downloader.canPause(pack);
  {
    std::lock_guard lock(downloads_->mutex);
    if (downloads_->fractions.contains(pack.id)) return;
    // Only the unfinished files of a resumable download are worth keeping;
    // a folder or model entry that is a link is never downloaded into.
    if (!resumable || readReceipt(pack) || !isRealFolder(*folder)) removeQuietly(*folder);
    if (!isRealFolder(modelFolder)) removeQuietly(modelFolder);
    TolvaCore::createPrivateFolders(modelFolder);
    downloads_->fractions[pack.id] = 0;
  }

  const std::weak_ptr<Downloads> weakDownloads = downloads_;
  auto relay = [progress = std::move(progress), weakDownloads, id = pack.id](double fraction) {
    if (progress) progress(fraction);
    const auto downloads = weakDownloads.lock();
    if (!downloads) return;
    std::lock_guard lock(downloads->mutex);
    // A report after the install ended must not bring `downloading` back.
    if (const auto entry = downloads->fractions.find(id); entry != downloads->fractions.end()) entry->second = fraction;
  };

  std::optional<std::string> failure;
  try {
    downloader.download(pack, modelFolder, relay);
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown error";
  }

  std::lock_guard lock(downloads_->mutex);
  if (failure) {
    if (!resumable) removeQuietly(*folder);
    downloads_->fractions.erase(pack.id);
    throw PackError::downloadFailed(*failure);
  }
  if (isEmptyOrUnreadable(modelFolder)) {
    removeQuietly(*folder);
    downloads_->fractions.erase(pack.id);
    throw PackError::incomplete();
  }
  downloads_->fractions.erase(pack.id);
  writeReceipt(Receipt{pack.id, pack.modelID, clock_->currentDate(), std::nullopt}, pack);
}

void PackLibrary::discardUnfinished(const LanguagePack& pack) {
  std::lock_guard lock(downloads_->mutex);
  if (readReceipt(pack) || downloads_->fractions.contains(pack.id)) return;
  if (const auto folder = packFolder(pack)) removeQuietly(*folder);
}

void PackLibrary::markPrepared(const LanguagePack& pack) {
  std::lock_guard lock(downloads_->mutex);
  auto receipt = readReceipt(pack);
  if (!receipt) throw PackError::notInstalled();
  receipt->preparedOnBuild = systemBuild_;
  writeReceipt(*receipt, pack);
}

void PackLibrary::remove(const LanguagePack& pack) {
  std::lock_guard lock(downloads_->mutex);
  // An id that is no plain name never got a folder.
  if (const auto folder = packFolder(pack)) removeWithoutFollowingLinks(*folder);
}

int PackLibrary::removeStrayFolders() {
  std::lock_guard lock(downloads_->mutex);
  std::set<std::string> catalogueIDs;
  for (const auto& pack : PackCatalog::all()) catalogueIDs.insert(pack.id);

  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(directory_, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());

  int removed = 0;
  for (const auto& entry : entries) {
    if (catalogueIDs.contains(entry.filename().string()) || !isRealFolder(entry)) continue;
    if (!holdsEntry(entry, receiptName) && !holdsEntry(entry, modelName)) continue;
    try {
      removeWithoutFollowingLinks(entry);
      ++removed;
    } catch (const fs::filesystem_error&) {
      // The sweep is tidying only; what cannot go now is tried at next launch.
    }
  }
  return removed;
}

}  // namespace tolva::LanguagePacks
