#pragma once
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::Records {

// What a device can do with recordings.
enum class SyncDeviceTier { transcribes, transcribesSlowly, readsAndRecordsOnly };

}  // namespace tolva::Records

template <>
struct tolva::TolvaCore::RawCases<tolva::Records::SyncDeviceTier> {
  using T = tolva::Records::SyncDeviceTier;
  static constexpr bool listable = true;
  static constexpr RawCase<T> table[] = {{T::transcribes, "transcribes"},
                                         {T::transcribesSlowly, "transcribesSlowly"},
                                         {T::readsAndRecordsOnly, "readsAndRecordsOnly"}};
};
