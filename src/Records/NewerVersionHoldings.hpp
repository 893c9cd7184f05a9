#pragma once
#include <cstdint>

namespace tolva::Records {

// How many held records of a newer format version wait, so the application
// can say that a newer program is needed for them.
struct NewerVersionHoldings {
  std::int64_t recordings = 0;
  std::int64_t folders = 0;

  bool operator==(const NewerVersionHoldings&) const = default;
};

}  // namespace tolva::Records
