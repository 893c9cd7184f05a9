#include "SetupUI/SetupWording.hpp"

#include "SettingsUI/DownloadPace.hpp"
#include "SettingsUI/SettingsStrings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tolva::SetupUI {

using SettingsUI::BiometryKind;
using SettingsUI::localized;
using SettingsUI::localizedFormat;
using SettingsUI::VoiceEnrolmentFailure;

namespace {

bool hasBiometry(const std::optional<SettingsUI::DeviceSecurityStatus>& security) {
  return security && security->biometry != BiometryKind::none;
}

double limited(double fraction) {
  if (!(fraction > 0)) return 0;
  return std::min(fraction, 1.0);
}

// Whole minutes, unpadded, and two-digit seconds; hours once past an hour.
std::string clockText(long long seconds) {
  char text[32];
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

long long wholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<long long>(std::floor(std::min(seconds, 1e12)));
}

std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    if (!text.empty()) text += ' ';
    text += words[i];
  }
  return text;
}

}  // namespace

std::string stepTitle(SetupStep step, const std::optional<SettingsUI::DeviceSecurityStatus>& security,
                      bool isOptionalVoiceStep) {
  switch (step) {
    case SetupStep::use: return localizedFormat("How will you use %@?", {"Tolva"});
    case SetupStep::welcome: return localized("Before the first recording");
    case SetupStep::security:
      if (hasBiometry(security)) return localizedFormat("Passcode and %@", {SettingsUI::biometryName(security->biometry)});
      return localized("Computer password");
    case SetupStep::notSupported: return {};
    case SetupStep::languagePack:
    case SetupStep::preparing: return localized("One-time preparation");
    case SetupStep::voiceSample:
      return localized(isOptionalVoiceStep ? "Recognise my voice" : "One-time preparation");
    case SetupStep::done: return localized("Everything is ready");
  }
  return {};
}

std::string heroSymbol(SetupStep step) {
  switch (step) {
    case SetupStep::use: return "square.stack";
    case SetupStep::welcome: return {};
    case SetupStep::security: return "lock.shield";
    case SetupStep::notSupported:
    case SetupStep::preparing: return "cpu";
    case SetupStep::languagePack: return "arrow.down.circle";
    case SetupStep::voiceSample: return "waveform";
    case SetupStep::done: return "checkmark.seal.fill";
  }
  return {};
}

std::string positionText(const std::optional<StepPosition>& position, bool isOptionalVoiceStep) {
  if (!position || isOptionalVoiceStep) return {};
  return localizedFormat("Step %lld of %lld", {std::to_string(position->index), std::to_string(position->count)});
}

std::string welcomeFirstPoint(AppUse use) {
  return localizedFormat(use == AppUse::therapy
                             ? "%@ records sessions, meetings and lectures and writes a transcript that shows who "
                               "said what."
                             : "%@ records conversations, meetings and lectures and writes a transcript that shows "
                               "who said what.",
                         {"Tolva"});
}

SecurityRows securityRows(const std::optional<SettingsUI::DeviceSecurityStatus>& security) {
  SecurityRows rows;
  rows.paragraph =
      hasBiometry(security)
          ? localizedFormat("The key that encrypts your records exists only while this computer has a password, and "
                            "%@ releases it each time you open the app.",
                            {SettingsUI::biometryName(security->biometry)})
          : localized("The key that encrypts your records exists only while this computer has a password, and the "
                      "password releases it each time you open the app.");
  rows.passwordTitle = localized("Computer password");
  rows.buttonTitle = localized("Continue");
  if (!security) {
    rows.passwordValue = localized("Checking");
    return rows;
  }
  rows.buttonEnabled = true;
  if (security->hasPasscode) {
    rows.passwordState = SecurityRows::PasswordState::set;
    rows.passwordValue = localized("Set");
  } else {
    rows.passwordState = SecurityRows::PasswordState::notSet;
    rows.passwordValue = localized("Not set");
    rows.buttonTitle = localized("Check again");
  }
  if (security->biometry == BiometryKind::none) {
    rows.biometryTitle = localized("Face or fingerprint unlock");
    rows.biometryValue = localized("Not set up");
  } else {
    rows.biometryTitle = SettingsUI::biometryName(security->biometry);
    rows.biometryValue = localized("Ready");
    rows.biometryReady = true;
  }
  if (!security->hasPasscode) {
    rows.note = localized("This computer has no password, so nothing can be stored safely. Set a password in the "
                          "system settings, then come back and check again.");
    rows.noteIsCaution = true;
  } else if (security->biometry == BiometryKind::none) {
    rows.note = localized("Face or fingerprint unlock is not set up on this computer. The app will ask for the "
                          "computer's password each time instead.");
  }
  return rows;
}

std::string checklistSentence(const ChecklistItem& item, const std::string& languageName) {
  const bool done = item.state == ChecklistItem::State::done;
  const bool skipped = item.state == ChecklistItem::State::skipped;
  switch (item.kind) {
    case ChecklistItem::Kind::languagePack:
      return localizedFormat(done ? "The %@ language pack is downloaded" : "Download the %@ language pack",
                             {languageName});
    case ChecklistItem::Kind::model:
      return localized(done ? "The model is prepared for this computer" : "Prepare the model for this computer");
    case ChecklistItem::Kind::voiceSample:
      return localized(done ? "Your voice sample is saved" : skipped ? "No voice sample" : "Your voice sample");
  }
  return {};
}

std::string checklistStateWord(ChecklistItem::State state) {
  switch (state) {
    case ChecklistItem::State::upcoming: return localized("Not started");
    case ChecklistItem::State::current: return localized("Current step");
    case ChecklistItem::State::done: return localized("Done");
    case ChecklistItem::State::skipped: return localized("Skipped");
  }
  return {};
}

std::vector<DownloadButton> downloadButtons(const DownloadPhase& download, bool canPause) {
  using Action = DownloadButton::Action;
  using Look = DownloadButton::Look;
  const DownloadButton cancel{Action::cancel, localized("Cancel the download"), Look::plain, true};
  if (download.is<DownloadPhase::Checking>()) return {{Action::download, localized("Download"), Look::primary, false}};
  if (const auto* phase = download.as<DownloadPhase::NotInstalled>()) {
    if (!phase->bytes) return {{Action::download, localized("Download"), Look::primary, true}};
    return {{Action::download, localizedFormat("Download (%@)", {SettingsUI::byteCountText(*phase->bytes)}),
             Look::primary, true}};
  }
  if (download.is<DownloadPhase::Downloading>()) {
    if (!canPause) return {{Action::cancel, localized("Cancel the download"), Look::secondary, true}};
    return {{Action::pause, localized("Pause the download"), Look::secondary, true}, cancel};
  }
  if (download.is<DownloadPhase::Paused>())
    return {{Action::resume, localized("Resume the download"), Look::primary, true}, cancel};
  if (download.is<DownloadPhase::Installed>()) return {{Action::proceed, localized("Continue"), Look::primary, true}};
  return {{Action::retry, localized("Try again"), Look::primary, true}};
}

std::optional<std::int64_t> shownPackBytes(const DownloadPhase& download, std::optional<std::int64_t> packBytes) {
  if (const auto* phase = download.as<DownloadPhase::NotInstalled>()) return phase->bytes;
  if (const auto* phase = download.as<DownloadPhase::Downloading>())
    return phase->progress.totalBytes ? phase->progress.totalBytes : packBytes;
  if (const auto* phase = download.as<DownloadPhase::Paused>())
    return phase->progress.totalBytes ? phase->progress.totalBytes : packBytes;
  if (download.is<DownloadPhase::Checking>() || download.is<DownloadPhase::Installed>()) return std::nullopt;
  return packBytes;
}

std::string packRowTitle(const LanguagePack& pack, const std::string& languageName) {
  if (pack.kind == LanguagePack::Kind::multilingualBase) return localized("Multilingual model");
  return localizedFormat("Dedicated %@ model", {languageName});
}

std::optional<DownloadNote> downloadNote(const DownloadPhase& download) {
  if (const auto* space = download.as<DownloadPhase::NotEnoughSpace>())
    return DownloadNote{"internaldrive",
                        localizedFormat("Needs %@ of free space, and %@ is free. Free up space on this computer, then "
                                        "try again.",
                                        {SettingsUI::byteCountText(space->neededBytes),
                                         SettingsUI::byteCountText(std::max<std::int64_t>(space->availableBytes, 0))})};
  if (download.is<DownloadPhase::Failed>())
    return DownloadNote{"exclamationmark.triangle",
                        localized("The download stopped before it finished, and nothing was installed. Try again.")};
  if (download.is<DownloadPhase::NoConnection>())
    return DownloadNote{"wifi.slash",
                        localized("There is no internet connection. Connect to a network and try again.")};
  return std::nullopt;
}

std::string downloadedBytesText(const PackDownloadProgress& progress) {
  if (!progress.totalBytes) return {};
  const auto total = *progress.totalBytes;
  const auto done = static_cast<long long>(std::llround(limited(progress.fraction) * static_cast<double>(total)));
  return localizedFormat("%@ of %@", {SettingsUI::byteCountText(done), SettingsUI::byteCountText(total)});
}

std::string percentText(double fraction) {
  const double percent = std::isfinite(fraction) ? std::round(fraction * 100) : 0;
  return std::to_string(static_cast<long long>(percent)) + "%";
}

std::string progressFootnote(bool isPaused, bool canPause) {
  if (isPaused) return localized("What has been downloaded is kept. The download goes on from here.");
  return localized(canPause ? "The download goes on while you use other apps."
                            : "Keep the app open until the download finishes.");
}

std::optional<double> preparationBarFraction(const PreparationPhase& preparation) {
  if (const auto* running = preparation.as<PreparationPhase::Running>()) return running->fraction;
  if (preparation.is<PreparationPhase::Done>()) return 1.0;
  return std::nullopt;
}

std::string preparationStatus(const PreparationPhase& preparation, std::optional<double> secondsSinceStart) {
  if (const auto fraction = preparationBarFraction(preparation)) return percentText(*fraction);
  if (!secondsSinceStart) return localized("Working");
  return localizedFormat("Working for %@", {elapsedText(*secondsSinceStart)});
}

bool showsSlowWarning(const PreparationPhase& preparation, std::optional<double> secondsSinceStart) {
  const bool noFraction = preparation.is<PreparationPhase::Waiting>() ||
                          (preparation.is<PreparationPhase::Running>() &&
                           !preparation.as<PreparationPhase::Running>()->fraction);
  if (!noFraction || !secondsSinceStart) return false;
  // The warning follows a schedule of one entry every 15 seconds.
  const double entry = std::floor(*secondsSinceStart / 15) * 15;
  return entry >= 300;
}

std::string elapsedText(double seconds) { return clockText(wholeSeconds(seconds)); }

std::string voiceInstruction(AppUse use) {
  return localized(use == AppUse::therapy
                       ? "Read the passage aloud, at the pace and volume you use in a session, from where you usually "
                         "sit at the computer."
                       : "Read the passage aloud, at your usual pace and volume, from where you usually sit at the "
                         "computer.");
}

std::string voicePrivacyNote(AppUse use) {
  return localized(use == AppUse::therapy
                       ? "Only your own voice sample is kept, so the app knows in each session which speaker is the "
                         "therapist. Patients' voices are not kept."
                       : "Only your own voice sample is kept, so Tolva can tell which speaker is you. Other people's "
                         "voices are not kept.");
}

std::string enrolmentFailureText(VoiceEnrolmentFailure failure, double minimumSampleDuration) {
  switch (failure) {
    case VoiceEnrolmentFailure::microphoneDenied:
      return localized("The app is not allowed to use the microphone. Allow it in the system's privacy settings, or "
                       "skip this step.");
    case VoiceEnrolmentFailure::tooShort:
      return SettingsUI::localizedNumber(
          "That was too short to learn your voice, and it was not kept. Read for at least %lld seconds.",
          wholeSeconds(minimumSampleDuration));
    case VoiceEnrolmentFailure::failed:
      return localized("The voice sample could not be saved. Try again, or skip this step.");
  }
  return {};
}

std::string recordCaption(const EnrolmentPhase& enrolment) {
  if (enrolment.is<EnrolmentPhase::Recording>()) return localized("Recording stops by itself when the time is up");
  if (enrolment.is<EnrolmentPhase::Saving>()) return localized("Saving your voice sample");
  return localized("Click to start recording");
}

std::string recordButtonLabel(const EnrolmentPhase& enrolment) {
  if (enrolment.is<EnrolmentPhase::Recording>()) return localized("Stop recording");
  if (enrolment.is<EnrolmentPhase::Saving>()) return localized("Saving your voice sample");
  return localized("Start recording");
}

std::string skipTitle(bool isOptionalVoiceStep) {
  return localized(isOptionalVoiceStep ? "Not now" : "Skip, I will mark speakers by hand");
}

PassageView passageView(const LanguagesUI::EnrolmentPassage& passage, const EnrolmentPhase& phase, double duration) {
  double shown = 0;
  double position = 0;
  PassageView view;
  if (const auto* recording = phase.as<EnrolmentPhase::Recording>()) {
    shown = recording->elapsed;
    position = recording->elapsed / duration;
    view.level = recording->level;
  } else if (phase.is<EnrolmentPhase::Saving>()) {
    shown = duration;
    position = 1;
  }
  const auto words = passage.words();
  const auto read = passage.wordsRead(position);
  view.readText = joined(words, 0, read);
  view.unreadText = joined(words, read, words.size());
  view.barFraction = limited(shown / duration);
  view.timeText = localizedFormat("%@ of %@", {clockText(wholeSeconds(shown)), clockText(wholeSeconds(duration))});
  return view;
}

int litBars(double level) {
  int lit = 0;
  for (int bar = 0; bar < 5; ++bar)
    if (level > bar / 5.0) ++lit;
  return lit;
}

std::string closingSentence(std::optional<VoiceSampleOutcome> voiceSample, bool includesVoiceSample) {
  if (voiceSample == VoiceSampleOutcome::recorded)
    return localized("Your voice sample is saved on this computer. You can record it again in Settings.");
  if (includesVoiceSample)
    return localized("No voice sample was recorded, so you will mark who is speaking by hand. You can record a sample "
                     "later in Settings.");
  return localized("If you like, Tolva can learn to recognise your voice later, in Settings.");
}

}  // namespace tolva::SetupUI
