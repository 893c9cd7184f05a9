#pragma once
#include "TolvaCore/Uuid.hpp"

#include <vector>

namespace tolva::Records {

// A segment whose text two devices changed without seeing each other's edit:
// only the shown edit's text is in effect, the covered ones are hidden by it.
struct EditConflict {
  TolvaCore::Uuid segmentID;
  TolvaCore::Uuid shownEditID;
  std::vector<TolvaCore::Uuid> coveredEditIDs;  // in edit-log order
  std::vector<TolvaCore::Uuid> deviceIDs;       // the shown edit's device first, no repeats

  bool operator==(const EditConflict&) const = default;
};

}  // namespace tolva::Records
