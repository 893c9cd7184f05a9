#pragma once
#include <optional>

namespace tolva::ReviewUI {

// The visible part of the transcript list, in points of the content's
// coordinates (top 0).
struct TranscriptWindow {
  double top = 0;
  double height = 0;
  double covered = 0;  // hidden behind views drawn over the list
  double contentHeight = 0;

  struct Rect {
    double minY = 0, maxY = 0;
  };

  // Where the list must scroll so the row being played stays readable; none
  // when it already is, or when the move would be under a point.
  std::optional<double> scrollTarget(Rect row, double progress) const;

  bool operator==(const TranscriptWindow&) const = default;
};

}  // namespace tolva::ReviewUI
