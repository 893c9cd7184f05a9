#include "AudioImport/InboxReader.hpp"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include "AudioImport/FileFacts.hpp"
#include "AudioImport/FileProtection.hpp"
#include "AudioImport/InboxError.hpp"
#include "AudioImport/InboxFileName.hpp"

namespace tolva::AudioImport {
namespace {

[[noreturn]] void itemMissing() { throw InboxError(InboxError::Case::itemMissing); }

bool isRealFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::directory;
}

// The item's file: the first entry whose name is not hidden and is one the
// writer could have given (names written by another hand are not trusted).
std::optional<std::string> itemFileName(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(".")) continue;
    try {
      if (inboxFileName(name) == name) return name;
    } catch (const InboxError&) {
      // A name with control characters is no item's file.
    }
  }
  return std::nullopt;
}

// Linux file systems without birth times give the modification time instead,
// so that left-behind folders still age.
TolvaCore::Date createdAt(const std::filesystem::path& entry, TolvaCore::Date otherwise) {
  const FileFacts facts = FileFacts::of(entry, FileFacts::Links::describeLink);
  return facts.creationDate.value_or(facts.modificationDate.value_or(otherwise));
}

}  // namespace

std::vector<InboxItem> InboxReader::items() const {
  std::error_code missing;
  if (!std::filesystem::exists(inbox_.directory, missing)) return {};
  std::vector<InboxItem> items;
  for (const auto& entry : std::filesystem::directory_iterator(inbox_.directory)) {
    const std::string name = entry.path().filename().string();
    const auto id = TolvaCore::Uuid::parse(name);
    if (!id || id->text() != name || !isRealFolder(entry.path())) continue;
    const auto fileName = itemFileName(entry.path());
    if (!fileName) continue;
    const auto file = entry.path() / *fileName;
    items.push_back(InboxItem{*id, *fileName, createdAt(entry.path(), TolvaCore::Date::now()),
                              FileFacts::of(file, FileFacts::Links::describeLink).byteCount.value_or(0), file});
  }
  std::sort(items.begin(), items.end(), [](const InboxItem& a, const InboxItem& b) {
    if (a.receivedAt != b.receivedAt) return a.receivedAt < b.receivedAt;
    return a.id.text() < b.id.text();
  });
  return items;
}

std::filesystem::path InboxReader::take(const InboxItem& item, const std::filesystem::path& destination) const {
  const auto folder = inbox_.directory / item.id.text();
  if (!isRealFolder(folder)) itemMissing();
  const auto fileName = itemFileName(folder);
  if (!fileName) itemMissing();
  prepareProtectedFolder(destination);
  const auto moved = destination / item.id.text();
  if (::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, moved.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno == ENOENT) itemMissing();
    throw std::filesystem::filesystem_error("take inbox item", folder, moved,
                                            std::error_code(errno, std::generic_category()));
  }
  excludeFromBackup(moved);
  return moved / *fileName;
}

void InboxReader::remove(const TolvaCore::Uuid& id) const {
  const auto folder = inbox_.directory / id.text();
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) itemMissing();
  std::filesystem::remove_all(folder);
}

int InboxReader::removeStalePartials(TolvaCore::Date now, double olderThan) const {
  std::vector<std::filesystem::path> partials;
  std::error_code error;
  for (std::filesystem::directory_iterator it(inbox_.directory, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().ends_with(".partial")) partials.push_back(it->path());
  }
  int removed = 0;
  for (const auto& partial : partials) {
    if (now.secondsSince(createdAt(partial, now)) < olderThan) continue;
    // remove_all deletes a link itself, never what it points to.
    if (std::filesystem::remove_all(partial, error) > 0 && !error) ++removed;
  }
  return removed;
}

}  // namespace tolva::AudioImport
