#include "LibraryWindow/WindowLayout.hpp"

namespace tolva::LibraryWindow::WindowLayout {

LibraryUI::LibraryLayout::Showing showing(ColumnVisibility columns, bool inspector) {
  return {columns != ColumnVisibility::doubleColumn && columns != ColumnVisibility::detailOnly,
          columns != ColumnVisibility::detailOnly, inspector};
}

double minWindowWidth(const LibraryUI::LibraryLayout::Showing& shown) {
  double width = detailMinWidth;
  if (shown.sidebar) width += sidebarColumn.min + 1;
  if (shown.list) width += listColumn.min + 1;
  if (shown.inspector) width += inspectorWidth + 1;
  return width;
}

}  // namespace tolva::LibraryWindow::WindowLayout
