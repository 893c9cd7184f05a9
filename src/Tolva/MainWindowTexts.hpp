#pragma once
#include <string>
#include <string_view>

namespace tolva::Tolva {

// What the main window says while it has no library to show.
struct MainWindowTexts {
  std::string title;
  std::string emptyLibraryTitle;
  std::string emptyLibraryDetail;

  bool operator==(const MainWindowTexts&) const = default;

  static MainWindowTexts make(std::string_view language);
};

}  // namespace tolva::Tolva
