#pragma once
#include <memory>

#include "Platform/NetworkConditions/NetworkChanges.hpp"
#include "Platform/NetworkConditions/NetworkCondition.hpp"

namespace tolva::Platform {

// A source of the network condition, usable from any thread.
class NetworkMonitor {
 public:
  virtual ~NetworkMonitor() = default;
  // The condition now.
  virtual NetworkCondition current() const = 0;
  // A new stream that starts with the condition now and then carries every
  // reported condition, equal or not, until the caller drops it.
  virtual NetworkChanges changes() = 0;
};

}  // namespace tolva::Platform
