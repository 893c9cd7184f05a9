#include "RecordingScreens/RecordingStrings.hpp"

#include "TolvaCore/TextTable.hpp"

namespace tolva::RecordingScreens {

namespace {

// No translations yet: every text reads in English.
const TolvaCore::Translations& translations() {
  static const TolvaCore::Translations tables;
  return tables;
}

}  // namespace

std::string localized(std::string_view key, std::string_view language) {
  return TolvaCore::lookUpText(translations(), key, language);
}

std::string localizedFormat(std::string_view key, std::initializer_list<std::string_view> arguments,
                            std::string_view language) {
  const auto pattern = localized(key, language);
  std::string result;
  auto next = arguments.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const bool text = pattern.compare(at, 2, "%@") == 0;
    const bool number = !text && pattern.compare(at, 4, "%lld") == 0;
    if ((text || number) && next != arguments.end()) {
      result += *next++;
      at += text ? 2 : 4;
    } else {
      result += pattern[at++];
    }
  }
  return result;
}

}  // namespace tolva::RecordingScreens
