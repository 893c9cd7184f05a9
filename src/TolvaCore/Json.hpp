#pragma once
// The stored JSON forms every module shares: how values, optionals, dates,
// identifiers, bytes, enumerations with payloads and integer-keyed maps are
// written and read. Each value type opts in by a `Coding<T>` specialisation
// or by a `toJson()` member and a static `fromJson(const Json&)`.
#include "TolvaCore/Base64.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tolva::TolvaCore {

using Json = nlohmann::json;  // object keys kept sorted, as the payload encoder writes them
using Bytes = std::vector<std::uint8_t>;

// A value that does not read: a missing key, a wrong JSON type, a raw value
// that names no case, or corrupt data. `what()` is the description.
struct DecodingError : std::runtime_error {
  enum class Kind { keyNotFound, valueNotFound, typeMismatch, dataCorrupted };
  Kind kind;
  DecodingError(Kind kind, const std::string& description)
      : std::runtime_error(description), kind(kind) {}
};

inline constexpr std::string_view invalidNumberOfKeys = "Invalid number of keys found, expected one.";

[[noreturn]] void throwTypeMismatch(std::string_view expected, const Json& found);

template <class T, class = void>
struct Coding {
  static Json encode(const T& value) { return value.toJson(); }
  static T decode(const Json& json) { return T::fromJson(json); }
};

template <class T>
Json encode(const T& value) {
  return Coding<T>::encode(value);
}
template <class T>
T decode(const Json& json) {
  return Coding<T>::decode(json);
}

// Compact text with "/" escaped as "\/" (the stored forms' escaping). Slashes
// only ever occur inside strings, so escaping the dumped text is exact.
std::string dumpCompact(const Json& json);
// Parses text; malformed text is DecodingError::dataCorrupted.
Json parseJson(std::string_view text);

// --- object fields -------------------------------------------------------

// Fails with keyNotFound when absent, valueNotFound when null.
const Json& requireKey(const Json& object, std::string_view key);

template <class T>
T required(const Json& object, std::string_view key) {
  return decode<T>(requireKey(object, key));
}

// An absent key or a JSON null reads as absent.
template <class T>
std::optional<T> optional(const Json& object, std::string_view key) {
  if (!object.is_object()) throwTypeMismatch("object", object);
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  return decode<T>(*it);
}

template <class T>
void put(Json& object, std::string_view key, const T& value) {
  object[std::string(key)] = encode(value);
}

// An absent value leaves the key out.
template <class T>
void putOptional(Json& object, std::string_view key, const std::optional<T>& value) {
  if (value) object[std::string(key)] = encode(*value);
}

// --- enumerations with payloads -------------------------------------------

// {"case": {"_0": …, "_1": …}}; an empty object for a case without payload.
Json taggedCase(std::string_view caseName, std::initializer_list<Json> payloads = {});
Json taggedCaseWithLabels(std::string_view caseName, Json payloadObject);

// The one key of `object` that is among `caseNames`; other keys are ignored.
// None or several fail with dataCorrupted "Invalid number of keys found,
// expected one.".
std::string readTaggedCase(const Json& object, std::initializer_list<std::string_view> caseNames);

// The payload object of the case, which must be a JSON object.
const Json& taggedPayload(const Json& object, std::string_view caseName);

// --- enumerations with a raw text -----------------------------------------

template <class E>
struct RawCase {
  E value;
  std::string_view raw;
};

template <class E, std::size_t N>
std::string_view rawValue(const RawCase<E> (&table)[N], E value) {
  for (const auto& entry : table)
    if (entry.value == value) return entry.raw;
  throw std::logic_error("enumeration case without raw value");
}

template <class E, std::size_t N>
std::optional<E> caseForRaw(const RawCase<E> (&table)[N], std::string_view raw) {
  for (const auto& entry : table)
    if (entry.raw == raw) return entry.value;
  return std::nullopt;
}

template <class E, std::size_t N>
E decodeRaw(const RawCase<E> (&table)[N], const Json& json) {
  if (!json.is_string()) throwTypeMismatch("String", json);
  const auto raw = json.get_ref<const std::string&>();
  if (auto value = caseForRaw(table, raw)) return *value;
  throw DecodingError(DecodingError::Kind::dataCorrupted,
                      "Cannot initialize from invalid String value " + raw);
}

// --- maps keyed by integers, as one flat array ---------------------------

// [k0, v0, k1, v1, …]; reading fails on an odd count, a repeated key keeps the
// later value.
template <class K, class V>
Json encodeFlatMap(const std::map<K, V>& map) {
  Json array = Json::array();
  for (const auto& [key, value] : map) {
    array.push_back(encode(key));
    array.push_back(encode(value));
  }
  return array;
}

template <class K, class V>
std::map<K, V> decodeFlatMap(const Json& json) {
  if (!json.is_array()) throwTypeMismatch("Array", json);
  if (json.size() % 2 != 0)
    throw DecodingError(DecodingError::Kind::dataCorrupted,
                        "Expected collection of key-value pairs; encountered odd-length array instead.");
  std::map<K, V> map;
  for (std::size_t i = 0; i < json.size(); i += 2)
    map.insert_or_assign(decode<K>(json[i]), decode<V>(json[i + 1]));
  return map;
}

// --- primitives ----------------------------------------------------------

// A 32-bit float written in its shortest decimal form ("0.1", not
// "0.10000000149011612"); non-finite values as "+inf", "-inf" and "nan".
Json encodeFloat(float value);
Json encodeDouble(double value);
// Accepts a JSON number or one of the three non-finite texts.
double decodeDouble(const Json& json);
std::int64_t decodeInteger(const Json& json);

template <>
struct Coding<bool> {
  static Json encode(bool value) { return value; }
  static bool decode(const Json& json) {
    if (!json.is_boolean()) throwTypeMismatch("Bool", json);
    return json.get<bool>();
  }
};

template <class I>
struct Coding<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static Json encode(I value) { return value; }
  static I decode(const Json& json) {
    const auto wide = decodeInteger(json);
    if constexpr (std::is_unsigned_v<I>) {
      if (wide < 0) throwTypeMismatch("unsigned integer", json);
    }
    if (static_cast<std::int64_t>(static_cast<I>(wide)) != wide) throwTypeMismatch("smaller integer", json);
    return static_cast<I>(wide);
  }
};

template <>
struct Coding<float> {
  static Json encode(float value) { return encodeFloat(value); }
  static float decode(const Json& json) { return static_cast<float>(decodeDouble(json)); }
};

template <>
struct Coding<double> {
  static Json encode(double value) { return encodeDouble(value); }
  static double decode(const Json& json) { return decodeDouble(json); }
};

template <>
struct Coding<std::string> {
  static Json encode(const std::string& value) { return value; }
  static std::string decode(const Json& json) {
    if (!json.is_string()) throwTypeMismatch("String", json);
    return json.get<std::string>();
  }
};

template <>
struct Coding<Uuid> {
  static Json encode(const Uuid& value) { return value.text(); }
  static Uuid decode(const Json& json);
};

template <>
struct Coding<Date> {
  static Json encode(const Date& value) { return encodeDouble(value.secondsSinceReferenceDate); }
  // A JSON number only: "nan", "+inf" and "-inf" name no moment, and a
  // record dated by one could be neither stored nor ordered (dataCorrupted).
  static Date decode(const Json& json);
};

template <>
struct Coding<Bytes> {
  static Json encode(const Bytes& value) { return base64Encode(value); }
  static Bytes decode(const Json& json);
};

template <class T>
struct Coding<std::vector<T>> {
  static Json encode(const std::vector<T>& values) {
    Json array = Json::array();
    for (const auto& value : values) array.push_back(TolvaCore::encode(value));
    return array;
  }
  static std::vector<T> decode(const Json& json) {
    if (!json.is_array()) throwTypeMismatch("Array", json);
    std::vector<T> values;
    values.reserve(json.size());
    for (const auto& element : json) values.push_back(TolvaCore::decode<T>(element));
    return values;
  }
};

template <class T>
struct Coding<std::set<T>> {
  static Json encode(const std::set<T>& values) {
    Json array = Json::array();
    for (const auto& value : values) array.push_back(TolvaCore::encode(value));
    return array;
  }
  static std::set<T> decode(const Json& json) {
    if (!json.is_array()) throwTypeMismatch("Array", json);
    std::set<T> values;
    for (const auto& element : json) values.insert(TolvaCore::decode<T>(element));
    return values;
  }
};

// A map keyed by text is a JSON object.
template <class V>
struct Coding<std::map<std::string, V>> {
  static Json encode(const std::map<std::string, V>& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = TolvaCore::encode(value);
    return object;
  }
  static std::map<std::string, V> decode(const Json& json) {
    if (!json.is_object()) throwTypeMismatch("Dictionary", json);
    std::map<std::string, V> map;
    for (const auto& [key, value] : json.items()) map.emplace(key, TolvaCore::decode<V>(value));
    return map;
  }
};

}  // namespace tolva::TolvaCore
