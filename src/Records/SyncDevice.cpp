#include "Records/SyncDevice.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json SyncDevice::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "id", id);
  TolvaCore::put(json, "name", name);
  TolvaCore::put(json, "kind", kind);
  TolvaCore::put(json, "tier", tier);
  TolvaCore::put(json, "transcribesArrivals", transcribesArrivals);
  TolvaCore::put(json, "lastSeen", lastSeen);
  return json;
}

SyncDevice SyncDevice::fromJson(const Json& json) {
  return {TolvaCore::required<TolvaCore::Uuid>(json, "id"),
          TolvaCore::required<std::string>(json, "name"),
          TolvaCore::required<std::string>(json, "kind"),
          TolvaCore::required<SyncDeviceTier>(json, "tier"),
          TolvaCore::required<bool>(json, "transcribesArrivals"),
          TolvaCore::required<TolvaCore::Date>(json, "lastSeen")};
}

}  // namespace tolva::Records
