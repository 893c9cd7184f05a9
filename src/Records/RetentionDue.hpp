#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

namespace tolva::Records {

// A session whose audio or transcript has reached the end of its keeping period.
struct RetentionDue {
  TolvaCore::Uuid sessionID;
  TolvaCore::Uuid folderID;
  TolvaCore::Date dueDate;

  bool operator==(const RetentionDue&) const = default;
};

}  // namespace tolva::Records
