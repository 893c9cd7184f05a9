#include "SyncUI/SyncChoices.hpp"

namespace tolva::SyncUI {

using TolvaCore::Json;

Json SyncChoices::toJson() const {
  // The three keys sort alphabetically in their declared order, so the
  // sorted object writes them as the stored form wants.
  Json json = Json::object();
  TolvaCore::put(json, "content", content);
  TolvaCore::put(json, "sendsSoundOverMobileData", sendsSoundOverMobileData);
  TolvaCore::put(json, "soundFromOtherDevices", soundFromOtherDevices);
  return json;
}

SyncChoices SyncChoices::fromJson(const Json& json) {
  return {TolvaCore::required<SyncContent>(json, "content"),
          TolvaCore::required<bool>(json, "sendsSoundOverMobileData"),
          TolvaCore::required<SoundFromOtherDevices>(json, "soundFromOtherDevices")};
}

}  // namespace tolva::SyncUI
