#include "Platform/SystemFacts/SystemFacts.hpp"

#include "TolvaCore/PrivateFiles.hpp"

#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace tolva::Platform {

std::string LinuxSystemFacts::machine() const {
  utsname name{};
  if (::uname(&name) != 0) return {};
  return std::string(name.machine, strnlen(name.machine, sizeof name.machine));
}

SystemFacts::OSVersion LinuxSystemFacts::osVersion() const {
  utsname name{};
  OSVersion version;
  if (::uname(&name) != 0) return version;
  // "6.1.0-18-amd64": the leading numbers are the kernel's version.
  std::sscanf(name.release, "%d.%d.%d", &version.major, &version.minor, &version.patch);
  return version;
}

std::string LinuxSystemFacts::osVersionText() const {
  utsname name{};
  if (::uname(&name) != 0) return {};
  return std::string(name.sysname) + " " + name.release + " " + name.version;
}

std::vector<std::string> LinuxSystemFacts::preferredLanguages() const {
  // LANGUAGE lists several in order; otherwise the locale of messages.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value || std::strcmp(value, "C") == 0 || std::strcmp(value, "POSIX") == 0) continue;
    std::vector<std::string> languages;
    std::stringstream list(value);
    for (std::string item; std::getline(list, item, ':');)
      if (!item.empty()) languages.push_back(item.substr(0, item.find_first_of(".@")));
    if (!languages.empty()) return languages;
  }
  return {};
}

SystemFacts::Storage LinuxSystemFacts::homeVolumeStorage() const {
  const char* home = std::getenv("HOME");
  struct statvfs volume {};
  if (!home || ::statvfs(home, &volume) != 0) return {};
  return {static_cast<std::uint64_t>(volume.f_bavail) * volume.f_frsize,
          static_cast<std::uint64_t>(volume.f_blocks) * volume.f_frsize};
}

std::uint64_t LinuxSystemFacts::physicalMemoryBytes() const {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long size = ::sysconf(_SC_PAGE_SIZE);
  return pages > 0 && size > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size) : 0;
}

int LinuxSystemFacts::thermalState() const {
  // Linux reports temperatures, not pressure levels; only a throttled CPU
  // frequency cap would say more, and most machines expose neither reliably.
  return 0;
}

bool LinuxSystemFacts::isInLowPowerMode() const {
  const auto profile = TolvaCore::readWholeFile("/sys/firmware/acpi/platform_profile");
  return profile && profile->rfind("low-power", 0) == 0;
}

std::optional<std::uint64_t> LinuxSystemFacts::processMemoryBytes() const {
  const auto status = TolvaCore::readWholeFile("/proc/self/status");
  if (!status) return std::nullopt;
  const auto at = status->find("VmRSS:");
  if (at == std::string::npos) return std::nullopt;
  std::uint64_t kilobytes = 0;
  if (std::sscanf(status->c_str() + at + 6, "%lu", &kilobytes) != 1) return std::nullopt;
  return kilobytes * 1024;
}

}  // namespace tolva::Platform
