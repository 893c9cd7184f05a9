#pragma once
#include "LibraryUI/LibraryLayout.hpp"

// The library window's column widths, which columns show, and the smallest
// width the window may take.
namespace tolva::LibraryWindow::WindowLayout {

struct Column {
  double min = 0;
  double ideal = 0;
  double max = 0;
  bool operator==(const Column&) const = default;
};

inline constexpr Column sidebarColumn{180, 232, 320};
inline constexpr Column listColumn{240, 320, 440};
inline constexpr double inspectorWidth = 280;
inline constexpr double detailMinWidth = 400;

// Which columns the split view shows: every one, as the platform decides,
// the list and detail only, or the detail only.
enum class ColumnVisibility { all, automatic, doubleColumn, detailOnly };

// The sidebar unless only the list and detail or the detail alone show; the
// list unless the detail alone shows; the inspector as given.
LibraryUI::LibraryLayout::Showing showing(ColumnVisibility columns, bool inspector);

// The detail's minimum plus each shown column's minimum and one point per
// shown column: 1103 with all three, 822 with sidebar and list, 400 bare.
double minWindowWidth(const LibraryUI::LibraryLayout::Showing& shown);

}  // namespace tolva::LibraryWindow::WindowLayout
