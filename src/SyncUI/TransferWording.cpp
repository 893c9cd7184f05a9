#include "SyncUI/TransferWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"
#include "SyncUI/SyncAmountWording.hpp"

#include <unicode/numberformatter.h>

#include <algorithm>

namespace tolva::SyncUI {

namespace {

using SettingsUI::localized;
using SettingsUI::localizedFormat;
using Hold = SyncTransfer::Hold;

std::string percentText(double fraction, const std::string& locale) {
  const double kept = fraction > 0 ? std::min(fraction, 1.0) : 0.0;
  UErrorCode status = U_ZERO_ERROR;
  const auto formatted = icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                             .unit(icu::NoUnit::percent())
                             .scale(icu::number::Scale::powerOfTen(2))
                             .precision(icu::number::Precision::integer())
                             .formatDouble(kept, status);
  std::string text;
  formatted.toString(status).toUTF8String(text);
  return text;
}

std::string transferPhrase(const SyncTransfer& transfer, bool sendsSoundOverMobileData, const std::string& language) {
  if (transfer.direction == SyncTransfer::Direction::receiving)
    return localized("transcripts arrive first; sound is downloaded when you play a recording.", language);
  if (!transfer.hold) {
    return localizedFormat(sendsSoundOverMobileData
                               ? "transcripts are already safe. Sound keeps going up after you leave %@; it picks up "
                                 "where it stopped."
                               : "transcripts are already safe. Sound goes up on Wi-Fi, also after you leave %@; it "
                                 "picks up where it stopped.",
                           {"Tolva"}, language);
  }
  switch (*transfer.hold) {
    case Hold::paused:
      return localized(
          "paused. Transcripts are already safe; sound goes on from where it stopped when you resume.", language);
    case Hold::waitingForWiFi: return localized("transcripts are already safe. Sound waits for Wi-Fi.", language);
    case Hold::lowDataMode:
      return localized("transcripts are already safe. Sound waits while Low Data Mode is on.", language);
    case Hold::offline: break;
  }
  return localized("no connection. It goes on by itself, from where it stopped, when there is one.", language);
}

}  // namespace

std::string transferTitle(const SyncTransfer& transfer) {
  return localized(transfer.direction == SyncTransfer::Direction::backingUp ? "Backing up to iCloud"
                                                                            : "Bringing your library from iCloud");
}

std::string transferCountText(const SyncTransfer& transfer) {
  return localizedFormat("%lld of %lld",
                         {std::to_string(transfer.recordingsDone), std::to_string(transfer.recordingsTotal)});
}

std::string transferStatusText(const SyncTransfer& transfer, bool sendsSoundOverMobileData, const std::string& locale) {
  const auto amount = byteProgressText(transfer.bytesDone, transfer.bytesTotal, locale);
  return amount + " · " + transferPhrase(transfer, sendsSoundOverMobileData, languageOf(locale));
}

bool offersPauseOrResume(const SyncTransfer& transfer) {
  return transfer.direction == SyncTransfer::Direction::backingUp;
}

std::string pauseOrResumeTitle(const SyncTransfer& transfer) {
  return localized(transfer.hold == Hold::paused ? "Resume" : "Pause");
}

std::string recordingMarkText(const SyncRecordingMark& mark, DeviceKind kind, const std::string& locale) {
  using Kind = SyncRecordingMark::Kind;
  switch (mark.kind) {
    case Kind::sending: return localizedFormat("Sending %@", {percentText(mark.fraction, locale)});
    case Kind::downloading: return localizedFormat("Downloading %@", {percentText(mark.fraction, locale)});
    case Kind::waitingForWiFi: return localized("Waiting for Wi-Fi");
    case Kind::waitingForLowDataModeOff: return localized("Low Data Mode is on");
    case Kind::waitingForConnection: return localized("Waiting for a connection");
    case Kind::soundInICloudOnly: break;
  }
  return soundInICloudOnlyText(kind);
}

}  // namespace tolva::SyncUI
