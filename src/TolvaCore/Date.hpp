#pragma once
#include <chrono>
#include <compare>

namespace tolva::TolvaCore {

// A moment in time, kept as seconds since 1 January 2001 00:00 UTC: the form
// every stored date and every time column uses.
struct Date {
  double secondsSinceReferenceDate = 0;

  // Seconds between the Unix epoch and the reference date.
  static constexpr double unixOffset = 978307200.0;

  static Date now();
  static Date fromUnixSeconds(double seconds) { return Date{seconds - unixOffset}; }
  double unixSeconds() const { return secondsSinceReferenceDate + unixOffset; }

  Date advanced(double seconds) const { return Date{secondsSinceReferenceDate + seconds}; }
  double secondsSince(Date other) const {
    return secondsSinceReferenceDate - other.secondsSinceReferenceDate;
  }

  auto operator<=>(const Date&) const = default;
  bool operator==(const Date&) const = default;
};

}  // namespace tolva::TolvaCore
