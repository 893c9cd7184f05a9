#pragma once
#include "LibraryUI/LibraryRecording.hpp"
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/Date.hpp"

#include <optional>
#include <string>

// The words of one recording row and of a recording's source. Pure
// functions; safe from any thread. `locale` is a locale name ("en", "de-CH");
// texts are looked up in the language part of it.
namespace tolva::LibraryWindow::RecordingRowText {

// How a status text is coloured: the caution colour or the secondary one.
enum class Tone { caution, secondary };

struct StatusText {
  std::string text;
  Tone tone = Tone::secondary;
  bool operator==(const StatusText&) const = default;
};

// "Transcribing" (with the fraction as a whole percentage when known), "%lld
// to check" for one place or more, "Waiting", "Waiting for another device";
// none for ready and for nothing left to check.
std::optional<StatusText> statusText(const LibraryUI::LibraryRecording::Status& status, const std::string& locale);

enum class SourceStyle { standalone, inline_ };

// "Microphone"/"microphone", "Imported file"/"imported file", an
// application's name as it is, or "%@ and microphone" with it.
std::string sourceText(const LibraryUI::LibrarySource& source, SourceStyle style, const std::string& locale);

// "recorded on %@" for another device; else the inline source text.
std::string originText(const LibraryUI::LibraryRecording& recording, const std::string& locale);

// Mode title, origin, day word and length, joined by "%@ · %@".
std::string detailLine(const LibraryUI::LibraryRecording& recording, TolvaCore::Date now, const std::string& locale,
                       const TolvaCore::Calendar& calendar);

}  // namespace tolva::LibraryWindow::RecordingRowText
