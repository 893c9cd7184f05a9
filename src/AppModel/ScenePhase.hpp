#pragma once

namespace tolva::AppModel {

// Where the application stands for the desktop: in front, passing, or away.
enum class ScenePhase { background, inactive, active };

}  // namespace tolva::AppModel
