#include "LanguagePacks/PackSource.hpp"

namespace tolva::LanguagePacks {

using TolvaCore::Json;

Json PackSource::toJson() const {
  if (const auto* hub = std::get_if<HuggingFace>(&value))
    return TolvaCore::taggedCaseWithLabels("huggingFace", {{"repository", hub->repository}, {"folder", hub->folder}});
  if (const auto* hosted = std::get_if<Hosted>(&value))
    return TolvaCore::taggedCaseWithLabels("hosted", {{"baseURL", hosted->baseURL}, {"folder", hosted->folder}});
  return TolvaCore::taggedCase("notYetAvailable");
}

PackSource PackSource::fromJson(const Json& json) {
  const auto name = TolvaCore::readTaggedCase(json, {"huggingFace", "hosted", "notYetAvailable"});
  const Json& payload = TolvaCore::taggedPayload(json, name);
  if (name == "huggingFace")
    return {HuggingFace{TolvaCore::required<std::string>(payload, "repository"),
                        TolvaCore::required<std::string>(payload, "folder")}};
  if (name == "hosted")
    return {Hosted{TolvaCore::required<std::string>(payload, "baseURL"),
                   TolvaCore::required<std::string>(payload, "folder")}};
  return {NotYetAvailable{}};
}

}  // namespace tolva::LanguagePacks
