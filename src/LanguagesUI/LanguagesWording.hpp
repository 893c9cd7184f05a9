#pragma once
// The languages screen's own rules and texts: the choices for new recordings
// and the removal of a pack. Languages are named in `locale`.
#include "LanguagesUI/PackRows.hpp"

#include <string>
#include <vector>

namespace tolva::LanguagesUI {

// None while nothing is installed; else the offered languages, in order,
// that are installed or are the current choice (which stays selectable).
std::vector<LanguageCode> recordingChoices(const std::vector<LanguageCode>& offered,
                                           const std::vector<LanguageCode>& installed,
                                           const LanguageCode& current);

// "Dedicated German model", or "Multilingual model" for a pack without a language.
std::string packTitle(const LanguagePack& pack, const std::string& locale);

struct RemovalQuestion {
  std::string title;
  std::string message;
  std::string confirm;
  bool operator==(const RemovalQuestion&) const = default;
};
// The confirmation before removing `pack`, which `users` transcribe.
RemovalQuestion removalQuestion(const LanguagePack& pack, const std::vector<LanguageCode>& users,
                                const std::string& locale);

}  // namespace tolva::LanguagesUI
