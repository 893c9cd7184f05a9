#include "Tolva/MainWindowTexts.hpp"

#include "Tolva/TolvaStrings.hpp"

namespace tolva::Tolva {

MainWindowTexts MainWindowTexts::make(std::string_view language) {
  return MainWindowTexts{
      std::string(productName),
      localized("No recordings yet", language),
      localized("The library is not connected to this window yet.", language),
  };
}

}  // namespace tolva::Tolva
