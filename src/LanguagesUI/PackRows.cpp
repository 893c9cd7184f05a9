#include "LanguagesUI/PackRows.hpp"

#include "LanguagePacks/PackCatalog.hpp"

#include <algorithm>

namespace tolva::LanguagesUI {

PackOffer PackOffer::of(const LanguageCode& language, const std::vector<LanguagePack>& packs) {
  auto offered = LanguagePacks::PackCatalog::installablePack(language, packs);
  auto catalogued = LanguagePacks::PackCatalog::pack(language, packs);
  std::optional<LanguagePack> awaited;
  if (catalogued.id != offered.id) awaited = std::move(catalogued);
  return {language, std::move(offered), std::move(awaited)};
}

PackRowStatus PackRowStatus::of(const LanguagePacks::PackState& state, std::optional<std::int64_t> bytes) {
  using LanguagePacks::PackState;
  return std::visit(
      [&](const auto& s) -> PackRowStatus {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, PackState::Downloading>)
          return {Downloading{{s.fraction, bytes, std::nullopt}}};
        else if constexpr (std::is_same_v<S, PackState::NotInstalled>)
          return {Available{bytes}};
        else if constexpr (std::is_same_v<S, PackState::NeedsPreparation>)
          return {NeedsPreparation{}};
        else if constexpr (std::is_same_v<S, PackState::Ready>)
          return {Installed{}};
        else
          return {Unavailable{}};
      },
      state.value);
}

bool PackRowStatus::isOnDevice() const {
  return is<NeedsPreparation>() || is<Preparing>() || is<PreparationFailed>() || is<Installed>();
}

bool PackRowStatus::isWorking() const { return is<Downloading>() || is<Preparing>(); }

LanguageCode suggestedLanguage(const std::optional<std::string>& identifier,
                               const std::vector<LanguageCode>& offered) {
  if (identifier) {
    const auto cut = identifier->find_first_of("-_");
    std::string code = cut == std::string::npos ? *identifier : identifier->substr(0, cut);
    if (code.empty()) code = *identifier;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& language : offered)
      if (language.rawValue == code) return language;
  }
  const LanguageCode english = LanguageCode::english();
  if (std::find(offered.begin(), offered.end(), english) != offered.end()) return english;
  return offered.empty() ? english : offered.front();
}

}  // namespace tolva::LanguagesUI
