#include "LanguagesUI/LanguageRowWording.hpp"

#include "DeviceCapacity/ProcessingSpeed.hpp"
#include "LanguagesUI/LanguageNames.hpp"
#include "SettingsUI/DownloadPace.hpp"
#include "SettingsUI/SettingsStrings.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::LanguagesUI {

using SettingsUI::localized;
using SettingsUI::localizedFormat;
using SettingsUI::localizedNumber;

std::string packLine(const PackOffer& offer, bool isDefault, const std::string& locale) {
  if (!offer.isLanguageSpecific())
    return localized(isDefault ? "Multilingual model · default" : "Multilingual model");
  const auto name = nameIn(offer.language.rawValue, locale);
  return localizedFormat(isDefault ? "Dedicated %@ model · default" : "Dedicated %@ model", {name});
}

std::optional<std::string> awaitedLine(const PackOffer& offer, const std::string& locale) {
  if (!offer.awaitedPack) return std::nullopt;
  return localizedFormat("A dedicated %@ model is not available yet", {nameIn(offer.language.rawValue, locale)});
}

std::string packSpeedText(const DeviceCapacity::PackSpeed& speed) {
  const auto minutes = DeviceCapacity::ProcessingSpeed::displayMinutes(speed.minutesPerHour);
  if (!speed.isMeasured)
    return localizedNumber("On this computer: up to about %lld minutes to transcribe an hour", minutes);
  if (speed.minutesPerHour > 60)
    return localizedNumber(
        "On this computer: about %lld minutes to transcribe an hour, longer than the recording itself.", minutes);
  if (speed.minutesPerHour > 20)
    return localizedNumber("On this computer: about %lld minutes to transcribe an hour. Long recordings take a while.",
                           minutes);
  return localizedNumber("On this computer: about %lld minutes to transcribe an hour", minutes);
}

std::string notEnoughSpaceText(std::int64_t neededBytes, std::int64_t availableBytes) {
  return localizedFormat("Needs %@ of free space, and %@ is free. Free up space on this computer, then try again.",
                         {SettingsUI::byteCountText(neededBytes),
                          SettingsUI::byteCountText(std::max<std::int64_t>(availableBytes, 0))});
}

std::string percentText(double fraction) {
  const double clamped = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
  return std::to_string(static_cast<int>(std::lround(clamped * 100))) + "%";
}

namespace {

StatusLine danger(const char* key) { return {localized(key), true, false}; }

StatusLine failureLine(const SettingsUI::PackDownloadFailure& failure) {
  if (const auto* space = std::get_if<SettingsUI::NotEnoughSpace>(&failure))
    return {notEnoughSpaceText(space->neededBytes, space->availableBytes), true, false};
  if (std::get<SettingsUI::DownloadStop>(failure) == SettingsUI::DownloadStop::noConnection)
    return danger("There is no internet connection");
  return danger("The download did not finish");
}

}  // namespace

std::optional<StatusLine> statusLine(const PackRowStatus& status) {
  using S = PackRowStatus;
  if (const auto* s = status.as<S::Downloading>())
    return StatusLine{SettingsUI::downloadPaceText(s->progress, false), false, true};
  if (const auto* s = status.as<S::Paused>()) return StatusLine{SettingsUI::downloadPaceText(s->progress, true)};
  if (const auto* s = status.as<S::DownloadFailed>()) return failureLine(s->failure);
  if (status.is<S::Preparing>()) return StatusLine{localized("Preparing for this computer. This can take several minutes.")};
  if (status.is<S::NeedsPreparation>())
    return StatusLine{localized("Has to be prepared for this computer once before use. This takes a few minutes.")};
  if (status.is<S::PreparationFailed>()) return danger("The preparation did not finish");
  return std::nullopt;
}

std::optional<RowProgress> rowProgress(const PackRowStatus& status, bool showsDetail) {
  if (!showsDetail) return std::nullopt;
  if (const auto* s = status.as<PackRowStatus::Downloading>())
    return RowProgress{s->progress.fraction, localized("Download progress")};
  if (const auto* s = status.as<PackRowStatus::Paused>())
    return RowProgress{s->progress.fraction, localized("Download progress")};
  if (const auto* s = status.as<PackRowStatus::Preparing>())
    return RowProgress{s->fraction, localized("Preparation progress")};
  return std::nullopt;
}

RowTrailing rowTrailing(const PackRowStatus& status, bool showsDetail, bool canPause) {
  using S = PackRowStatus;
  using Action = RowTrailing::Action;
  RowTrailing out;
  if (const auto* s = status.as<S::Available>()) {
    out.button = localized("Download");
    out.action = Action::download;
    if (s->bytes) out.sizeLine = SettingsUI::byteCountText(*s->bytes);
  } else if (const auto* s = status.as<S::Downloading>()) {
    out.text = percentText(s->progress.fraction);
    out.showsPause = showsDetail && canPause;
    out.showsCancel = showsDetail;
  } else if (status.is<S::Paused>()) {
    if (showsDetail) {
      out.button = localized("Resume");
      out.action = Action::download;
      out.showsCancel = true;
    } else {
      out.text = localized("Paused");
    }
  } else if (status.is<S::DownloadFailed>()) {
    out.button = localized("Try again");
    out.action = Action::download;
  } else if (const auto* s = status.as<S::Preparing>()) {
    out.text = s->fraction ? percentText(*s->fraction) : localized("Preparing");
  } else if (status.is<S::NeedsPreparation>()) {
    out.button = localized("Prepare");
    out.action = Action::prepare;
  } else if (status.is<S::PreparationFailed>()) {
    out.button = localized("Try again");
    out.action = Action::prepare;
  } else if (status.is<S::Installed>()) {
    out.text = localized("Installed");
    out.isConfirmed = true;
  } else {
    out.text = localized("Not available yet");
  }
  return out;
}

}  // namespace tolva::LanguagesUI
