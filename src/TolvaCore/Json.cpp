#include "TolvaCore/Json.hpp"

#include <charconv>
#include <cstdlib>

namespace tolva::TolvaCore {

static std::string jsonTypeName(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "a dictionary";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a bool";
    default: return "a number";
  }
}

void throwTypeMismatch(std::string_view expected, const Json& found) {
  throw DecodingError(DecodingError::Kind::typeMismatch,
                      "Expected to decode " + std::string(expected) + " but found " +
                          jsonTypeName(found) + " instead.");
}

std::string dumpCompact(const Json& json) {
  const std::string plain = json.dump();
  std::string out;
  out.reserve(plain.size());
  for (char c : plain) {
    if (c == '/') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

Json parseJson(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw DecodingError(DecodingError::Kind::dataCorrupted,
                        std::string("The given data was not valid JSON. ") + error.what());
  }
}

const Json& requireKey(const Json& object, std::string_view key) {
  if (!object.is_object()) throwTypeMismatch("a dictionary", object);
  const auto it = object.find(key);
  if (it == object.end())
    throw DecodingError(DecodingError::Kind::keyNotFound,
                        "No value associated with key \"" + std::string(key) + "\".");
  if (it->is_null())
    throw DecodingError(DecodingError::Kind::valueNotFound,
                        "Expected a value for key \"" + std::string(key) + "\" but found null instead.");
  return *it;
}

Json taggedCase(std::string_view caseName, std::initializer_list<Json> payloads) {
  Json inner = Json::object();
  std::size_t index = 0;
  for (const auto& payload : payloads) inner["_" + std::to_string(index++)] = payload;
  return taggedCaseWithLabels(caseName, std::move(inner));
}

Json taggedCaseWithLabels(std::string_view caseName, Json payloadObject) {
  Json outer = Json::object();
  outer[std::string(caseName)] = std::move(payloadObject);
  return outer;
}

std::string readTaggedCase(const Json& object, std::initializer_list<std::string_view> caseNames) {
  if (!object.is_object()) throwTypeMismatch("a dictionary", object);
  std::string found;
  int count = 0;
  for (auto name : caseNames) {
    if (object.contains(name)) {
      found = std::string(name);
      ++count;
    }
  }
  if (count != 1) throw DecodingError(DecodingError::Kind::typeMismatch, std::string(invalidNumberOfKeys));
  return found;
}

const Json& taggedPayload(const Json& object, std::string_view caseName) {
  const Json& payload = requireKey(object, caseName);
  if (!payload.is_object()) throwTypeMismatch("a dictionary", payload);
  return payload;
}

Json encodeFloat(float value) {
  if (!std::isfinite(value)) return encodeDouble(value);
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // The shortest float text read back as a double prints as that same text.
  return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

Json encodeDouble(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "+inf" : "-inf";
  return value;
}

double decodeDouble(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (text == "+inf") return INFINITY;
    if (text == "-inf") return -INFINITY;
    if (text == "nan") return NAN;
  }
  throwTypeMismatch("Double", json);
}

std::int64_t decodeInteger(const Json& json) {
  if (json.is_number_integer()) {
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      throwTypeMismatch("Int", json);
    return json.get<std::int64_t>();
  }
  if (json.is_number_float()) {
    const double value = json.get<double>();
    if (std::trunc(value) == value && std::fabs(value) < 9.2e18) return static_cast<std::int64_t>(value);
  }
  throwTypeMismatch("Int", json);
}

Date Coding<Date>::decode(const Json& json) {
  const double seconds = decodeDouble(json);
  if (!std::isfinite(seconds))
    throw DecodingError(DecodingError::Kind::dataCorrupted, "A date must be a finite number of seconds.");
  return Date{seconds};
}

Uuid Coding<Uuid>::decode(const Json& json) {
  if (!json.is_string()) throwTypeMismatch("String", json);
  const auto& text = json.get_ref<const std::string&>();
  if (auto id = Uuid::parse(text)) return *id;
  throw DecodingError(DecodingError::Kind::dataCorrupted, "Attempted to decode UUID from invalid UUID string.");
}

Bytes Coding<Bytes>::decode(const Json& json) {
  if (!json.is_string()) throwTypeMismatch("String", json);
  if (auto bytes = base64Decode(json.get_ref<const std::string&>())) return *bytes;
  throw DecodingError(DecodingError::Kind::dataCorrupted, "Encountered Data is not valid Base64.");
}

}  // namespace tolva::TolvaCore
