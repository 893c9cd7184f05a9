#pragma once

namespace tolva::ReviewUI::ReviewThresholds {
// A recognised word with a probability strictly below this is shown as uncertain.
inline constexpr float uncertainWordProbability = 0.5f;
}  // namespace tolva::ReviewUI::ReviewThresholds
