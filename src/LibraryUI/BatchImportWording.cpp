#include "LibraryUI/BatchImportWording.hpp"

#include "AudioImport/ImportError.hpp"
#include "DeviceCapacity/ProcessingSpeed.hpp"
#include "LibraryUI/LibraryFormat.hpp"
#include "LibraryUI/LibraryStrings.hpp"
#include "TolvaCore/TextTable.hpp"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

namespace tolva::LibraryUI::BatchImportWording {

using DeviceCapacity::DeviceKind;

namespace {

std::string withText(std::string text, std::string_view value) {
  if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

icu::Locale icuLocale(std::string_view locale) { return icu::Locale(std::string(locale).c_str()); }

// The estimate's four wordings: one file or several, on this computer or on
// a phone or tablet.
std::string_view estimateKey(bool oneFile, bool onMac) {
  if (oneFile)
    return onMac ? "Transcribed on this computer: about %@. You can keep working; progress shows in the sidebar and the tray."
                 : "Transcribed on this device: about %@. You can keep working; progress shows in the sidebar.";
  return onMac ? "Transcribed one after another on this computer: about %@ for all %lld. You can keep working; progress "
                 "shows in the sidebar and the tray."
               : "Transcribed one after another on this device: about %@ for all %lld. You can keep working; "
                 "progress shows in the sidebar.";
}

std::string_view importErrorReason(AudioImport::ImportError::Case kind) {
  using enum AudioImport::ImportError::Case;
  switch (kind) {
    case unsupportedType: return "This kind of file cannot be imported.";
    case noAudioTrack: return "The file holds no sound.";
    case unreadable: return "The file could not be read. It may be damaged.";
    case tooShort: return "The sound is shorter than one second.";
    case protectedContent: return "The sound is protected against copying.";
    case copyFailed: return "The file could not be copied into the library.";
  }
  return "The file could not be imported.";
}

}  // namespace

std::string title(const BatchImport& batch, std::string_view language) {
  return TolvaCore::withNumber(localized("Import %lld recordings", language),
                               static_cast<long long>(batch.importableRows().size()));
}

std::string explanation(std::string_view language) {
  return withText(localized("%@ copies each file into its encrypted library; the originals stay where they are.", language),
                  "Tolva");
}

std::string fileNote(const BatchImportFile& file, std::string_view language) {
  switch (file.format) {
    case BatchImportFile::Format::movie: return localized("Video: only the sound is imported", language);
    case BatchImportFile::Format::unsupported:
      // A file of a known kind that cannot be used says why, rather than
      // calling its kind unsupported.
      if (file.refusal && *file.refusal != AudioImport::ImportError::Case::unsupportedType)
        return localized(importErrorReason(*file.refusal), language);
      return withText(localized("%@ files are not supported", language), file.extensionLabel());
    case BatchImportFile::Format::audio: break;
  }
  return {};
}

std::string lengthText(const BatchImportFile& file, std::string_view locale) {
  if (!file.durationSeconds) return localized("Unknown", locale);
  return LibraryFormat::durationListText(LibraryFormat::wholeSecondsDuration(*file.durationSeconds), locale);
}

std::string sessionTypeTitle(TolvaCore::SessionType type, std::string_view language) {
  using enum TolvaCore::SessionType;
  switch (type) {
    case individual: return localized("Individual", language);
    case couple: return localized("Couple", language);
    case family: return localized("Family", language);
  }
  return {};
}

std::string fixedSpeakersText(TolvaCore::RecordingMode mode, TolvaCore::SessionType sessionType,
                              std::string_view language) {
  if (mode == TolvaCore::RecordingMode::session) return sessionTypeTitle(sessionType, language);
  if (mode == TolvaCore::RecordingMode::lecture) return localized("Lecturer and audience", language);
  return {};
}

std::string speakerChoiceTitle(const SpeakerChoice& choice, std::string_view locale) {
  if (!choice.exactly) return localized("Detect", locale);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icuLocale(locale), status));
  if (U_FAILURE(status)) return std::to_string(*choice.exactly);
  icu::UnicodeString text;
  format->format(static_cast<int64_t>(*choice.exactly), text);
  return utf8(text);
}

std::string languageName(const TolvaCore::LanguageCode& code, std::string_view locale) {
  icu::UnicodeString name;
  icu::Locale(code.rawValue.c_str()).getDisplayName(icuLocale(locale), name);
  return name.isEmpty() ? code.rawValue : utf8(name);
}

std::string estimateLine(const BatchImport& batch, std::optional<double> minutesPerHour, DeviceKind device,
                         std::string_view locale) {
  const bool onMac = device == DeviceKind::mac;
  const auto seconds = batch.estimatedSeconds(minutesPerHour);
  if (!seconds)
    return localized(onMac ? "Transcribed one after another on this computer. You can keep working; progress shows in "
                             "the sidebar and the tray."
                           : "Transcribed one after another on this device. You can keep working; progress shows in "
                             "the sidebar.",
                     locale);
  const auto count = static_cast<long long>(batch.importableRows().size());
  const auto time = LibraryFormat::fullMinutesText(DeviceCapacity::ProcessingSpeed::displayMinutes(*seconds / 60.0), locale);
  return TolvaCore::withNumber(withText(localized(estimateKey(count == 1, onMac), locale), time), count);
}

std::string failureReason(std::exception_ptr error, std::string_view language) {
  try {
    std::rethrow_exception(error);
  } catch (const AudioImport::ImportError& importError) {
    return localized(importErrorReason(importError.kind()), language);
  } catch (...) {
    // Anything else failed while storing: the store, the vault or the disk.
    return localized("The file could not be stored in the library.", language);
  }
}

}  // namespace tolva::LibraryUI::BatchImportWording
