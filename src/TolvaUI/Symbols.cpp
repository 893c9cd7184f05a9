#include "TolvaUI/Symbols.hpp"

#include <array>
#include <utility>

namespace tolva::TolvaUI {

std::string_view symbolPath(std::string_view systemName) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> paths = {{
      {"minus", "M5 12 L19 12"},
      {"plus", "M12 5 L12 19 M5 12 L19 12"},
      {"chevron.forward", "M9 5 L16 12 L9 19"},
      {"checkmark", "M5 12.5 L10 17.5 L19 7"},
      {"checkmark.circle", "M12 3 A9 9 0 1 1 11.99 3 Z M8 12.5 L11 15.5 L16.5 9"},
      {"info.circle", "M12 3 A9 9 0 1 1 11.99 3 Z M12 11 L12 17 M12 7.5 L12 8"},
      {"exclamationmark.triangle", "M12 3 L22 20 L2 20 Z M12 9 L12 14 M12 17 L12 17.5"},
      {"lock", "M6 11 L18 11 L18 20 L6 20 Z M8 11 L8 8 A4 4 0 0 1 16 8 L16 11"},
      {"waveform", "M4 10 L4 14 M8 7 L8 17 M12 4 L12 20 M16 7 L16 17 M20 10 L20 14"},
      {"mic", "M9 4 L15 4 L15 13 L9 13 Z M6 11 A6 6 0 0 0 18 11 M12 17 L12 21"},
      // A cloud with a mark inside: an exclamation, an arrow up or an arrow down.
      {"exclamationmark.icloud", "M7 18 A4 4 0 0 1 7 10 A5.5 5.5 0 0 1 17.2 9.2 A4.4 4.4 0 0 1 17.5 18 Z "
                                 "M12 11 L12 13.8 M12 16 L12 16.2"},
      {"icloud.and.arrow.up", "M7 18 A4 4 0 0 1 7 10 A5.5 5.5 0 0 1 17.2 9.2 A4.4 4.4 0 0 1 17.5 18 Z "
                              "M12 16 L12 11 M9.8 13.2 L12 11 L14.2 13.2"},
      {"icloud.and.arrow.down", "M7 18 A4 4 0 0 1 7 10 A5.5 5.5 0 0 1 17.2 9.2 A4.4 4.4 0 0 1 17.5 18 Z "
                                "M12 11 L12 16 M9.8 13.8 L12 16 L14.2 13.8"},
  }};
  for (const auto& [name, path] : paths)
    if (name == systemName) return path;
  return {};
}

}  // namespace tolva::TolvaUI
