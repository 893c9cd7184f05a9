#pragma once

namespace tolva::AppModel {

// Where the application stands: before and during the launch, after the
// environment could not be opened, in first-run setup, or showing the
// library (locked or not).
enum class Phase { launching, failed, setup, main };

}  // namespace tolva::AppModel
