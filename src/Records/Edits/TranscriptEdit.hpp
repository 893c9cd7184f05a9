#pragma once
#include "Records/Edits/EditAction.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <cstdint>
#include <optional>

namespace tolva::Records {

// One entry of a session's edit log; fixed once made.
struct TranscriptEdit {
  TolvaCore::Uuid id;
  std::int64_t sequence = 0;  // replay runs in ascending order
  TolvaCore::Date date;
  EditAction action;
  // Where the addressed segment lay when the edit was made, so replay can
  // still find it after its id is gone.
  std::optional<TolvaCore::SampleRange> anchor;

  bool operator==(const TranscriptEdit&) const = default;

  // {"id", "sequence", "date", "action", "anchor"}; "anchor" left out when none.
  TolvaCore::Json toJson() const;
  static TranscriptEdit fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records

template <>
struct std::hash<tolva::Records::TranscriptEdit> {
  std::size_t operator()(const tolva::Records::TranscriptEdit& edit) const noexcept {
    return std::hash<tolva::TolvaCore::Uuid>{}(edit.id) * 31 +
           std::hash<double>{}(edit.date.secondsSinceReferenceDate);
  }
};
