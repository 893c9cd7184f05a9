#pragma once
// How every sync screen words amounts of data and moments: decimal units
// (1 kB = 1,000 bytes) and "today 14:05". Pure functions of their arguments.
// `locale` is an ICU locale id ("en_US", "de_DE"); its language picks the
// translation of the phrases.
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tolva::SyncUI {

// The divisor and symbol of the first unit whose threshold (0.95 of the
// divisor) the amount reaches, from TB down to kB; none below 950 bytes.
std::optional<std::pair<double, std::string>> byteUnit(std::int64_t bytes);
// max(bytes, 0) / divisor in the locale, with one fraction digit at most
// below 100 and none from 100 on, ties to even: "1.5", "2", "150".
std::string byteNumberText(std::int64_t bytes, double divisor, const std::string& locale);
// "1.5 GB"; below 950 bytes the file-style wording: "Zero KB", "1 byte", "500 bytes".
std::string byteCountText(std::int64_t bytes, const std::string& locale);
// "0.5 of 2 GB": done capped at the total and in the total's unit.
std::string byteProgressText(std::int64_t done, std::int64_t total, const std::string& locale);
// "today 14:05", "yesterday 9:30 AM" or "3 Dec 14:05", for use inside a sentence.
std::string syncTimeText(TolvaCore::Date moment, TolvaCore::Date now, const std::string& locale,
                         const TolvaCore::Calendar& calendar);
// "Today 14:05, MacBook Pro" standing alone; the device name alone without a
// moment; none without either.
std::optional<std::string> lastChangeText(std::optional<TolvaCore::Date> moment, std::optional<std::string> device,
                                          TolvaCore::Date now, const std::string& locale,
                                          const TolvaCore::Calendar& calendar);
// The language part of a locale id: "de" for "de_DE".
std::string languageOf(const std::string& locale);

}  // namespace tolva::SyncUI
