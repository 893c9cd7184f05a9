#include "TolvaCore/DecodingOptions.hpp"

namespace tolva::TolvaCore {

Json DecodingOptions::toJson() const {
  Json json = Json::object();
  put(json, "language", language);
  put(json, "temperatureFallback", temperatureFallback);
  put(json, "conditionOnPreviousText", conditionOnPreviousText);
  put(json, "wordTimestamps", wordTimestamps);
  putOptional(json, "initialPrompt", initialPrompt);
  put(json, "terms", terms);
  return json;
}

DecodingOptions DecodingOptions::fromJson(const Json& json) {
  DecodingOptions options;
  options.language = required<LanguageCode>(json, "language");
  options.temperatureFallback = required<bool>(json, "temperatureFallback");
  options.conditionOnPreviousText = required<bool>(json, "conditionOnPreviousText");
  options.wordTimestamps = required<bool>(json, "wordTimestamps");
  options.initialPrompt = optional<std::string>(json, "initialPrompt");
  options.terms = required<std::vector<std::string>>(json, "terms");
  return options;
}

}  // namespace tolva::TolvaCore
