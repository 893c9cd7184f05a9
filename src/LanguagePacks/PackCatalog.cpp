#include "LanguagePacks/PackCatalog.hpp"

namespace tolva::LanguagePacks::PackCatalog {

using TolvaCore::LanguageCode;

const std::optional<std::string>& hostedBaseURL() {
  static const std::optional<std::string> address = "https://models.tolva.app/tolva";
  return address;
}

LanguagePack makeHebrew(const std::optional<std::string>& baseURL) {
  return LanguagePack{
      .id = "he-dedicated-v1",
      .kind = LanguagePack::Kind::languageSpecific,
      .language = LanguageCode::hebrew(),
      .modelID = "tolva/hebrew-large-v3-turbo-v1",
      .source = baseURL ? PackSource{PackSource::Hosted{*baseURL, std::string(hebrewFolder)}}
                        : PackSource{PackSource::NotYetAvailable{}},
      .approximateBytes = 1'100'000'000,
      .conditionOnPreviousText = false,
      .tokenizerRepository = std::nullopt,
  };
}

LanguagePack makeMultilingual(const std::optional<std::string>& baseURL) {
  return LanguagePack{
      .id = "base-whisper-large-v3-turbo",
      .kind = LanguagePack::Kind::multilingualBase,
      .language = std::nullopt,
      .modelID = "openai/whisper-large-v3-turbo",
      .source = baseURL ? PackSource{PackSource::Hosted{*baseURL, std::string(multilingualFolder)}}
                        : PackSource{PackSource::HuggingFace{std::string(multilingualHubRepository), ""}},
      .approximateBytes = 1'640'000'000,
      .conditionOnPreviousText = false,
      .tokenizerRepository = baseURL ? std::nullopt : std::optional<std::string>("openai/whisper-large-v3"),
  };
}

const LanguagePack& hebrew() {
  static const LanguagePack value = makeHebrew(hostedBaseURL());
  return value;
}

const LanguagePack& multilingual() {
  static const LanguagePack value = makeMultilingual(hostedBaseURL());
  return value;
}

const std::vector<LanguagePack>& all() {
  static const std::vector<LanguagePack> packs{hebrew(), multilingual()};
  return packs;
}

const std::vector<LanguageCode>& offeredLanguages() {
  static const std::vector<LanguageCode> languages{"he", "en", "ar", "ru", "fr", "es", "de"};
  return languages;
}

LanguagePack installablePack(const LanguageCode& language, const std::vector<LanguagePack>& packs) {
  for (const auto& candidate : packs)
    if (candidate.language == language && candidate.isDownloadable()) return candidate;
  return multilingual();
}

LanguagePack pack(const LanguageCode& language, const std::vector<LanguagePack>& packs) {
  for (const auto& candidate : packs)
    if (candidate.language == language) return candidate;
  return multilingual();
}

}  // namespace tolva::LanguagePacks::PackCatalog
