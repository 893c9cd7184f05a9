#pragma once

namespace tolva::LibraryUI::LibraryLayout {

// Which of the library window's three columns are shown.
struct Showing {
  bool sidebar = true;
  bool list = true;
  bool inspector = false;

  bool operator==(const Showing&) const = default;
};

}  // namespace tolva::LibraryUI::LibraryLayout
