#include "TolvaCore/Marker.hpp"

namespace tolva::TolvaCore {

Json Marker::toJson() const {
  Json json = Json::object();
  put(json, "id", id);
  put(json, "kind", kind);
  put(json, "tick", tick);
  putOptional(json, "title", title);
  return json;
}

Marker Marker::fromJson(const Json& json) {
  Marker marker;
  marker.id = required<Uuid>(json, "id");
  marker.kind = required<Kind>(json, "kind");
  marker.tick = required<Ticks>(json, "tick");
  marker.title = optional<std::string>(json, "title");
  return marker;
}

}  // namespace tolva::TolvaCore
