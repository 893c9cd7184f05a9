#include "MacShell/NoticeTexts.hpp"

#include "MacShell/MacShellStrings.hpp"

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <type_traits>
#include <variant>

namespace tolva::MacShell {

namespace {

AlertText text(const char* title, const char* message, const std::string& language) {
  return {localized(title, language), localized(message, language)};
}

}  // namespace

AlertText noticeText(AppModel::Notice notice, const std::string& language) {
  using AppModel::Notice;
  switch (notice) {
    case Notice::notAvailableYet:
      return text("Not available yet", "This part of Tolva is still being built.", language);
    case Notice::fileNotReadable:
      return text("This file cannot be imported", "Tolva could not read sound from it. Choose an audio or video file.",
                  language);
    case Notice::importFailed:
      return text("The import did not succeed", "Nothing was imported. Check the folder, then try again.", language);
    case Notice::setupFailed:
      return text("Setup could not be finished",
                  "The encryption key could not be created. Check that this computer has a password, then try again.",
                  language);
    case Notice::recordingNotSaved: return recordingNotSavedText(language);
    case Notice::saveFailed: return text("The change was not saved", "Try again.", language);
    case Notice::soundDeleted:
      return text("The recording was deleted",
                  "Only the transcript is kept, so the speakers cannot be divided again and it cannot be transcribed "
                  "again.",
                  language);
    case Notice::soundInICloudOnly:
      return text("The recording is not on this computer yet",
                  "Its sound is in iCloud and has not reached this computer. Check the connection, or wait until the "
                  "device that made it has sent the sound, then try again.",
                  language);
    case Notice::recordingStoppedForSpace:
      return text("The recording was ended to save it",
                  "This computer was almost out of space, so the recording was ended and everything recorded until "
                  "then was saved. Free up space so it can be transcribed.",
                  language);
  }
  return {};
}

std::string conjunctiveList(const std::vector<std::string>& names, const std::string& locale) {
  std::vector<icu::UnicodeString> items;
  items.reserve(names.size());
  for (const auto& name : names) items.push_back(icu::UnicodeString::fromUTF8(name));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::ListFormatter> format(icu::ListFormatter::createInstance(
      icu::Locale(locale.c_str()), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
  icu::UnicodeString joined;
  if (U_SUCCESS(status) && format) format->format(items.data(), static_cast<int32_t>(items.size()), joined, status);
  if (U_FAILURE(status) || !format) {
    // ICU without list data: plain commas still name every file.
    std::string plain;
    for (const auto& name : names) plain += (plain.empty() ? "" : ", ") + name;
    return plain;
  }
  std::string out;
  joined.toUTF8String(out);
  return out;
}

AlertText importFailedText(const std::vector<std::string>& names, const std::string& locale) {
  return {localized("Some files were not imported", locale),
          localizedFormat("Tolva could not read sound from: %@. The other files were imported.",
                          {conjunctiveList(names, locale)}, locale)};
}

AlertText noLanguagePackText(const std::string& language) {
  return text("No language pack on this computer",
              "The transcript is prepared on this computer by a language pack. Add one in Settings, under Languages.",
              language);
}

AlertText recordingNotSavedText(const std::string& language) {
  return text("The recording was not saved", "Nothing was recorded, so there is nothing to transcribe.", language);
}

AlertText exportFailedText(const std::string& language) {
  return text("The recording could not be exported", "Try again.", language);
}

AlertText noRecordingToExportText(const std::string& language) {
  return text("The recording is no longer on this computer",
              "Only the transcript is kept, so there is no sound to export.", language);
}

AlertText macNoticeText(const MacApp::MacNotice& notice, const std::string& locale) {
  using Notice = MacApp::MacNotice;
  return std::visit(
      [&](const auto& value) -> AlertText {
        using Case = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Case, Notice::ImportFailed>) return importFailedText(value.names, locale);
        if constexpr (std::is_same_v<Case, Notice::NoLanguagePack>) return noLanguagePackText(locale);
        if constexpr (std::is_same_v<Case, Notice::RecordingNotSaved>) return recordingNotSavedText(locale);
        if constexpr (std::is_same_v<Case, Notice::ExportFailed>) return exportFailedText(locale);
        return noRecordingToExportText(locale);
      },
      notice.value);
}

}  // namespace tolva::MacShell
