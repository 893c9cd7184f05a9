#include "AudioImport/FileFacts.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace tolva::AudioImport {
namespace {

TolvaCore::Date dateOf(const struct statx_timestamp& time) {
  return TolvaCore::Date::fromUnixSeconds(double(time.tv_sec) + double(time.tv_nsec) / 1e9);
}

}  // namespace

FileFacts FileFacts::of(const std::filesystem::path& entry, Links links) {
  struct statx facts {};
  FileFacts result;
  const int flags = links == Links::follow ? 0 : AT_SYMLINK_NOFOLLOW;
  if (::statx(AT_FDCWD, entry.c_str(), flags, STATX_SIZE | STATX_BTIME | STATX_MTIME, &facts) != 0) {
    return result;
  }
  if (facts.stx_mask & STATX_SIZE) result.byteCount = std::int64_t(facts.stx_size);
  // Some file systems answer a birth time of 0 when they keep none.
  if ((facts.stx_mask & STATX_BTIME) && facts.stx_btime.tv_sec != 0) result.creationDate = dateOf(facts.stx_btime);
  if (facts.stx_mask & STATX_MTIME) result.modificationDate = dateOf(facts.stx_mtime);
  return result;
}

}  // namespace tolva::AudioImport
