#include "TolvaCore/CheckedNumber.hpp"

#include <charconv>
#include <cmath>

namespace tolva::TolvaCore {

std::optional<std::int64_t> integerWithin(const nlohmann::json& value, std::int64_t minimum, std::int64_t maximum) {
  // Unsigned first: nlohmann keeps integers above INT64_MAX as unsigned, and
  // reading one as signed would wrap it to a negative number.
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    if (maximum < 0 || unsignedValue > static_cast<std::uint64_t>(maximum)) return std::nullopt;
    const auto number = static_cast<std::int64_t>(unsignedValue);
    return number >= minimum ? std::optional(number) : std::nullopt;
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  return number >= minimum && number <= maximum ? std::optional(number) : std::nullopt;
}

std::optional<std::int64_t> textIntegerWithin(std::string_view text, std::int64_t minimum, std::int64_t maximum) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number >= minimum && number <= maximum ? std::optional(number) : std::nullopt;
}

std::optional<double> textFiniteWithin(std::string_view text, double minimum, double maximum) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return finiteWithin(number, minimum, maximum);
}

std::optional<double> finiteWithin(double value, double minimum, double maximum) {
  return std::isfinite(value) && value >= minimum && value <= maximum ? std::optional(value) : std::nullopt;
}

}  // namespace tolva::TolvaCore
