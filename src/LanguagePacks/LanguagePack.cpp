#include "LanguagePacks/LanguagePack.hpp"

namespace tolva::LanguagePacks {

using TolvaCore::Json;
using TolvaCore::LanguageCode;

TolvaCore::DecodingOptions LanguagePack::decodingOptions(const LanguageCode& requested) const {
  return TolvaCore::DecodingOptions{
      .language = requested,
      .temperatureFallback = true,
      .conditionOnPreviousText = conditionOnPreviousText,
      .wordTimestamps = true,
      .initialPrompt = std::nullopt,
      .terms = {},
  };
}

Json LanguagePack::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "id", id);
  TolvaCore::put(json, "kind", kind);
  TolvaCore::putOptional(json, "language", language);
  TolvaCore::put(json, "modelID", modelID);
  json["source"] = source.toJson();
  TolvaCore::putOptional(json, "approximateBytes", approximateBytes);
  TolvaCore::put(json, "conditionOnPreviousText", conditionOnPreviousText);
  TolvaCore::putOptional(json, "tokenizerRepository", tokenizerRepository);
  return json;
}

LanguagePack LanguagePack::fromJson(const Json& json) {
  return LanguagePack{
      .id = TolvaCore::required<std::string>(json, "id"),
      .kind = TolvaCore::required<Kind>(json, "kind"),
      .language = TolvaCore::optional<LanguageCode>(json, "language"),
      .modelID = TolvaCore::required<std::string>(json, "modelID"),
      .source = PackSource::fromJson(TolvaCore::requireKey(json, "source")),
      .approximateBytes = TolvaCore::optional<std::int64_t>(json, "approximateBytes"),
      .conditionOnPreviousText = TolvaCore::required<bool>(json, "conditionOnPreviousText"),
      .tokenizerRepository = TolvaCore::optional<std::string>(json, "tokenizerRepository"),
  };
}

}  // namespace tolva::LanguagePacks
