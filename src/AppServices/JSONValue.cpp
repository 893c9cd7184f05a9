#include "AppServices/JSONValue.hpp"

#include <cmath>

namespace tolva::AppServices {

using TolvaCore::Json;

static Json normalised(const Json& json) {
  switch (json.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return json.get<double>();
    case Json::value_t::array: {
      Json out = Json::array();
      for (const auto& element : json) out.push_back(normalised(element));
      return out;
    }
    case Json::value_t::object: {
      Json out = Json::object();
      for (const auto& [key, value] : json.items()) out[key] = normalised(value);
      return out;
    }
    default: return json;
  }
}

static Json written(const Json& json) {
  if (json.is_number_float()) {
    const double value = json.get<double>();
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= 9007199254740992.0)
      return static_cast<std::int64_t>(value);
    return json;
  }
  if (json.is_array()) {
    Json out = Json::array();
    for (const auto& element : json) out.push_back(written(element));
    return out;
  }
  if (json.is_object()) {
    Json out = Json::object();
    for (const auto& [key, value] : json.items()) out[key] = written(value);
    return out;
  }
  return json;
}

static Json withoutRedactedKeys(const Json& json) {
  if (json.is_array()) {
    Json out = Json::array();
    for (const auto& element : json) out.push_back(withoutRedactedKeys(element));
    return out;
  }
  if (json.is_object()) {
    Json out = Json::object();
    for (const auto& [key, value] : json.items())
      if (!JSONValue::redactedKeys().contains(key)) out[key] = withoutRedactedKeys(value);
    return out;
  }
  return json;
}

JSONValue JSONValue::fromJson(const Json& json) {
  JSONValue value;
  value.value_ = normalised(json);
  return value;
}

Json JSONValue::toJson() const { return written(value_); }

JSONValue JSONValue::redacted() const {
  JSONValue value;
  value.value_ = withoutRedactedKeys(value_);
  return value;
}

const std::set<std::string>& JSONValue::redactedKeys() {
  static const std::set<std::string> keys = {"composedMessage", "arguments", "exceptionReason",
                                             "objectiveCexceptionReason"};
  return keys;
}

}  // namespace tolva::AppServices
