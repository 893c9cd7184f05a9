#include "LanguagesUI/LanguagesWording.hpp"

#include "LanguagesUI/LanguageNames.hpp"
#include "SettingsUI/SettingsStrings.hpp"

#include <algorithm>

namespace tolva::LanguagesUI {

using SettingsUI::localized;
using SettingsUI::localizedFormat;

std::vector<LanguageCode> recordingChoices(const std::vector<LanguageCode>& offered,
                                           const std::vector<LanguageCode>& installed,
                                           const LanguageCode& current) {
  std::vector<LanguageCode> choices;
  if (installed.empty()) return choices;
  for (const auto& language : offered)
    if (language == current || std::find(installed.begin(), installed.end(), language) != installed.end())
      choices.push_back(language);
  return choices;
}

std::string packTitle(const LanguagePack& pack, const std::string& locale) {
  if (!pack.language) return localized("Multilingual model");
  return localizedFormat("Dedicated %@ model", {nameIn(pack.language->rawValue, locale)});
}

RemovalQuestion removalQuestion(const LanguagePack& pack, const std::vector<LanguageCode>& users,
                                const std::string& locale) {
  std::vector<std::string> names;
  for (const auto& language : users) names.push_back(nameIn(language.rawValue, locale));
  const auto title = pack.language ? localizedFormat("Remove the dedicated %@ model?",
                                                     {nameIn(pack.language->rawValue, locale)})
                                   : localized("Remove the multilingual model?");
  return {title,
          localizedFormat("You will not be able to transcribe %@ until you download it again. Recordings and "
                          "transcripts stay on this computer.",
                          {conjunctionList(names, locale)}),
          localized("Remove from this computer")};
}

}  // namespace tolva::LanguagesUI
