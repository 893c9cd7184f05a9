#pragma once
#include "ReviewUI/ReviewSegment.hpp"

#include <optional>
#include <vector>

namespace tolva::TouchReview {

// The segment and word being spoken at a time: the last segment starting at
// or before it (it stays playing through the pause after it) and its last
// word started by then. Two binary searches, no scan.
struct PlayingPlace {
  std::optional<TolvaCore::Uuid> segment;
  std::optional<std::size_t> word;
  bool operator==(const PlayingPlace&) const = default;

  // `starts` holds the segments' start times, in the same order.
  static PlayingPlace at(double seconds, const std::vector<double>& starts,
                         const std::vector<ReviewUI::ReviewSegment>& segments);
};

}  // namespace tolva::TouchReview
