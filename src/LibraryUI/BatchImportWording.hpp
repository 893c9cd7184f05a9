#pragma once
#include "DeviceCapacity/DeviceKind.hpp"
#include "LibraryUI/BatchImport.hpp"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

// What the batch import sheet says. Pure functions of the batch, the device
// and the language (`language` picks the text table, `locale` the number and
// name formats); safe from any thread.
namespace tolva::LibraryUI::BatchImportWording {

// "Import %lld recordings" with the number of importable rows.
std::string title(const BatchImport& batch, std::string_view language = "en");
std::string explanation(std::string_view language = "en");

// Under a file's name: the movie note; for an unsupported file the reason the
// importer refused it, or the not-supported note with the extension in upper
// case when its kind is unknown; nothing for sound files.
std::string fileNote(const BatchImportFile& file, std::string_view language = "en");
// "Unknown" without a length, else the whole-second list duration.
std::string lengthText(const BatchImportFile& file, std::string_view locale = "en");

std::string sessionTypeTitle(TolvaCore::SessionType type, std::string_view language = "en");
// What the Speakers cell of a row that asks no count shows: the batch's kind
// of therapy for a session, "Lecturer and audience" for a lecture.
std::string fixedSpeakersText(TolvaCore::RecordingMode mode, TolvaCore::SessionType sessionType,
                              std::string_view language = "en");
// "Detect", or the count written in the locale.
std::string speakerChoiceTitle(const SpeakerChoice& choice, std::string_view locale = "en");
// The language's name in the locale, or its code when the locale has none.
std::string languageName(const TolvaCore::LanguageCode& code, std::string_view locale = "en");

// The line under the settings: how long transcription takes on this device
// for the importable rows, or the same line without a time when the batch or
// the speed gives none.
std::string estimateLine(const BatchImport& batch, std::optional<double> minutesPerHour,
                         DeviceCapacity::DeviceKind device, std::string_view locale = "en");

// Why one file of a started import failed, from what the import threw.
std::string failureReason(std::exception_ptr error, std::string_view language = "en");

}  // namespace tolva::LibraryUI::BatchImportWording
