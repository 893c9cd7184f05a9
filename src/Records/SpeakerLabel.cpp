#include "Records/SpeakerLabel.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json SpeakerLabel::toJson() const {
  Json json = Json::object();
  TolvaCore::putOptional(json, "name", name);
  TolvaCore::putOptional(json, "role", role);
  return json;
}

SpeakerLabel SpeakerLabel::fromJson(const Json& json) {
  return {TolvaCore::optional<std::string>(json, "name"), TolvaCore::optional<TolvaCore::SpeakerRole>(json, "role")};
}

}  // namespace tolva::Records
