#pragma once

namespace tolva::TolvaUI {

// Whether the library stays on this device or is also synced through the
// user's cloud.
enum class LibraryReach { thisDevice, iCloud };

namespace LibraryLayout {
// Points: the reading width the screens keep their content to.
inline constexpr double readableWidth = 640;
}  // namespace LibraryLayout

// The width a view that fills its offer gets inside `readableWidth(limit)`:
// the limit in a wider space, centred with equal margins; the whole offer in a
// narrower one. No padding of its own.
double readableContentWidth(double offered, double limit);

}  // namespace tolva::TolvaUI
