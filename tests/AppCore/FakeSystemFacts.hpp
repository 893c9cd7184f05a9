#pragma once
#include "Platform/SystemFacts/SystemFacts.hpp"

// Fixed answers, so that a report's device section can be checked exactly.
struct FakeSystemFacts : tolva::Platform::SystemFacts {
  OSVersion version{14, 5, 0};
  std::vector<std::string> languages{"en-US"};
  Storage storage{5 * 1048576ull + 7, 100 * 1048576ull};
  std::optional<std::uint64_t> processMemory = 300ull << 20;

  std::string machine() const override { return "x86_64"; }
  OSVersion osVersion() const override { return version; }
  std::string osVersionText() const override { return "Linux 6.1.0 #1 SMP"; }
  std::vector<std::string> preferredLanguages() const override { return languages; }
  Storage homeVolumeStorage() const override { return storage; }
  std::uint64_t physicalMemoryBytes() const override { return 16ull << 30; }
  int thermalState() const override { return 2; }
  bool isInLowPowerMode() const override { return true; }
  std::optional<std::uint64_t> processMemoryBytes() const override { return processMemory; }
};
