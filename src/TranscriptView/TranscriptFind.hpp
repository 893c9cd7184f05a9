#pragma once
#include "ReviewUI/ReviewSegment.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::TranscriptView {

// The segments whose current text holds the query, ignoring case and
// accents; a segment matches once however often the query occurs in it.
struct TranscriptFind {
  std::vector<TolvaCore::Uuid> matches;  // in transcript order
  std::set<TolvaCore::Uuid> matchSet;

  // The query is `findText` without spaces and tabs at its ends; an empty
  // query matches nothing.
  static TranscriptFind of(const std::vector<ReviewUI::ReviewSegment>& segments, std::string_view findText);

  // The position after moving by `step` (+1 next, -1 previous), wrapping
  // round; unchanged with no match.
  std::int64_t moved(std::int64_t foundIndex, int step) const;
  // The selected match's segment; none when the position lies outside.
  std::optional<TolvaCore::Uuid> selected(std::int64_t foundIndex) const;
  // "2 of 3" or "No matches"; none while nothing is typed.
  std::optional<std::string> counter(std::string_view findText, std::int64_t foundIndex) const;
};

}  // namespace tolva::TranscriptView
