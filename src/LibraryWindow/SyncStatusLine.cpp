#include "LibraryWindow/SyncStatusLine.hpp"

#include "LibraryUI/LibraryStrings.hpp"
#include "TolvaCore/TextTable.hpp"

#include <unicode/reldatefmt.h>

#include <cmath>

namespace tolva::LibraryWindow::SyncStatusLine {

namespace {

using LibraryUI::LibrarySyncStatus;
using LibraryUI::localized;

std::string languageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("-_")); }

// "5 min. ago", "2 hr. ago": the largest whole unit of the time passed.
std::string relativeText(double seconds, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RelativeDateTimeFormatter format(icu::Locale(locale.c_str()), nullptr, UDAT_STYLE_SHORT,
                                        UDISPCTX_CAPITALIZATION_NONE, status);
  if (U_FAILURE(status)) return {};
  auto unit = UDAT_REL_UNIT_MINUTE;
  double amount = std::floor(seconds / 60);
  if (seconds >= 86400) {
    unit = UDAT_REL_UNIT_DAY;
    amount = std::floor(seconds / 86400);
  } else if (seconds >= 3600) {
    unit = UDAT_REL_UNIT_HOUR;
    amount = std::floor(seconds / 3600);
  }
  icu::UnicodeString text;
  format.formatNumeric(-amount, unit, text, status);
  std::string result;
  text.toUTF8String(result);
  return U_SUCCESS(status) ? result : std::string();
}

}  // namespace

std::string symbol(const LibrarySyncStatus& status) {
  if (std::holds_alternative<LibrarySyncStatus::Syncing>(status.value)) return "arrow.triangle.2.circlepath.icloud";
  if (std::holds_alternative<LibrarySyncStatus::Paused>(status.value)) return "exclamationmark.icloud";
  return "checkmark.icloud";
}

std::string text(const LibrarySyncStatus& status, TolvaCore::Date now, const std::string& locale) {
  const auto language = languageOf(locale);
  if (const auto* upToDate = std::get_if<LibrarySyncStatus::UpToDate>(&status.value)) {
    const double passed = now.secondsSince(upToDate->lastSynced);
    if (passed < 60) return localized("Synced with iCloud · just now", language);
    return TolvaCore::fillPlaces(localized("Synced with iCloud · %@", language), {relativeText(passed, locale)});
  }
  if (const auto* syncing = std::get_if<LibrarySyncStatus::Syncing>(&status.value))
    return TolvaCore::withNumber(localized("Syncing %lld items", language), syncing->itemsLeft);
  if (const auto* paused = std::get_if<LibrarySyncStatus::Paused>(&status.value)) {
    using enum LibrarySyncStatus::SyncPause;
    switch (paused->reason) {
      case noConnection: return localized("Sync paused: no connection", language);
      case iCloudFull: return localized("Sync paused: iCloud is full", language);
      case signedOut: return localized("Sync paused: signed out of iCloud", language);
    }
  }
  return {};
}

}  // namespace tolva::LibraryWindow::SyncStatusLine
