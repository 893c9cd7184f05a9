#pragma once
#include "TolvaCore/Json.hpp"

#include <set>
#include <string>

namespace tolva::AppServices {

// A free-form JSON value, as the system's diagnostic payloads are. Every
// number is kept as a double, so 1 and 1.0 are the same value and never a
// truth value.
class JSONValue {
 public:
  JSONValue() = default;  // null

  // Structure of `json` with numbers made doubles.
  static JSONValue fromJson(const TolvaCore::Json& json);
  // Whole numbers within 2^53 are written as integers.
  TolvaCore::Json toJson() const;

  // Object members named in `redactedKeys` removed at every depth (exact,
  // case-sensitive match): exception messages and their arguments may hold
  // what the user typed.
  JSONValue redacted() const;
  static const std::set<std::string>& redactedKeys();

  const TolvaCore::Json& json() const { return value_; }
  bool operator==(const JSONValue&) const = default;

 private:
  TolvaCore::Json value_;
};

}  // namespace tolva::AppServices
