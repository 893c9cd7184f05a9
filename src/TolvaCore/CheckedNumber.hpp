#pragma once
// Numbers read from files that come from outside (model weights, tokenizer and
// configuration files, parameter files). Each is taken only as an integer or a
// finite number inside the range its use allows, so no conversion of one is
// undefined and no size built from one can run away. Each answers none for a
// value of another type, a fraction where an integer is needed, a non-finite
// value or one outside [minimum, maximum].
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolva::TolvaCore {

// A JSON integer; 80.0, 1e300 and "80" are not integers.
std::optional<std::int64_t> integerWithin(const nlohmann::json& value, std::int64_t minimum, std::int64_t maximum);
// Decimal text that is wholly an integer: "80", "-3"; not " 80", "+80" or "80.0".
std::optional<std::int64_t> textIntegerWithin(std::string_view text, std::int64_t minimum, std::int64_t maximum);
// Decimal text that is wholly a finite number: "16000", "25.5", "1e3"; not "inf" or "nan".
std::optional<double> textFiniteWithin(std::string_view text, double minimum, double maximum);
std::optional<double> finiteWithin(double value, double minimum, double maximum);

}  // namespace tolva::TolvaCore
