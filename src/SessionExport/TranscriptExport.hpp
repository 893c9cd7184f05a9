#pragma once
#include "ReviewUI/ReviewTranscript.hpp"
#include "TolvaCore/Calendar.hpp"

#include <string>
#include <string_view>

namespace tolva::SessionExport::TranscriptExport {

// The transcript as plain text for sharing: a header line of the folder
// name, the title and the long date, joined with " · " and empty parts left
// out; an empty line; one "[clock] speaker: text" line per segment; an empty
// line and "number. title" per chapter; pauses and markers leave nothing.
// Ends with a line feed. `locale` ("en_US", "de") chooses the date's words
// and the speaker labels; the date is taken in `calendar`'s time zone. Pure;
// cannot fail.
std::string plainText(const ReviewUI::ReviewTranscript& transcript, std::string_view heading, std::string_view locale,
                      const TolvaCore::Calendar& calendar = TolvaCore::Calendar::current());

}  // namespace tolva::SessionExport::TranscriptExport
