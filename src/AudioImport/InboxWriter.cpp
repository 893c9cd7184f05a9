#include "AudioImport/InboxWriter.hpp"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <system_error>

#include "AudioImport/FileCopy.hpp"
#include "AudioImport/FileFacts.hpp"
#include "AudioImport/FileProtection.hpp"
#include "AudioImport/InboxFileName.hpp"

namespace tolva::AudioImport {

InboxItem InboxWriter::store(const std::filesystem::path& source,
                             const std::optional<std::string>& suggestedName) const {
  const std::string fileName = inboxFileName(suggestedName.value_or(source.string()));
  prepareProtectedFolder(inbox_.directory);

  const auto id = TolvaCore::Uuid::random();
  const auto staging = inbox_.directory / ("." + id.text() + ".partial");
  const auto final = inbox_.directory / id.text();
  try {
    prepareProtectedFolder(staging);
    copyFileContents(source, staging / fileName);
    protectFile(staging / fileName);
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, final.c_str(), RENAME_NOREPLACE) != 0) {
      throw std::filesystem::filesystem_error("move staged item", staging, final,
                                              std::error_code(errno, std::generic_category()));
    }
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
    throw;
  }

  const auto file = final / fileName;
  return InboxItem{id, fileName, TolvaCore::Date::now(),
                   FileFacts::of(file, FileFacts::Links::describeLink).byteCount.value_or(0), file};
}

}  // namespace tolva::AudioImport
