#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::Platform {

// What the operating system tells about the machine and this process, for
// diagnostics. Every answer is read afresh; none fails: what cannot be read
// is absent (or 0 where a number is required).
class SystemFacts {
 public:
  struct OSVersion {
    int major = 0, minor = 0, patch = 0;
  };
  struct Storage {
    std::optional<std::uint64_t> availableBytes;
    std::optional<std::uint64_t> totalBytes;
  };

  virtual ~SystemFacts() = default;
  virtual std::string machine() const = 0;              // uname's machine field
  virtual OSVersion osVersion() const = 0;
  virtual std::string osVersionText() const = 0;         // names the build
  virtual std::vector<std::string> preferredLanguages() const = 0;
  virtual Storage homeVolumeStorage() const = 0;
  virtual std::uint64_t physicalMemoryBytes() const = 0;
  virtual int thermalState() const = 0;                  // 0 nominal … 3 critical
  virtual bool isInLowPowerMode() const = 0;
  virtual std::optional<std::uint64_t> processMemoryBytes() const = 0;
};

// The running Linux system: uname, sysconf, statvfs of $HOME, /proc and /sys.
class LinuxSystemFacts final : public SystemFacts {
 public:
  std::string machine() const override;
  OSVersion osVersion() const override;
  std::string osVersionText() const override;
  std::vector<std::string> preferredLanguages() const override;
  Storage homeVolumeStorage() const override;
  std::uint64_t physicalMemoryBytes() const override;
  int thermalState() const override;
  bool isInLowPowerMode() const override;
  std::optional<std::uint64_t> processMemoryBytes() const override;
};

}  // namespace tolva::Platform
