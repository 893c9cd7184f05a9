#pragma once
#include "Records/Edits/ReviewedSegment.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/SkippedSilence.hpp"

#include <variant>
#include <vector>

namespace tolva::Records {

struct ReviewedItem {
  std::variant<ReviewedSegment, TolvaCore::SkippedSilence, TolvaCore::Marker> value;

  ReviewedSegment* segment() { return std::get_if<ReviewedSegment>(&value); }
  const ReviewedSegment* segment() const { return std::get_if<ReviewedSegment>(&value); }
  bool operator==(const ReviewedItem&) const = default;
};

// The machine transcript with a session's edit log replayed over it; never
// stored, rebuilt whenever the log changes. Every edit of the log is listed
// in exactly one of the three id lists, in replay order.
struct ReviewedTranscript {
  std::vector<ReviewedItem> items;
  TolvaCore::LanguageCode language;
  std::string modelID;
  std::vector<TolvaCore::Uuid> appliedEditIDs;  // a revert that undid its target counts here
  std::vector<TolvaCore::Uuid> revertedEditIDs;
  std::vector<TolvaCore::Uuid> unappliedEditIDs;

  // The segments among the items, in order.
  std::vector<ReviewedSegment> segments() const;
  bool operator==(const ReviewedTranscript&) const = default;
};

}  // namespace tolva::Records
