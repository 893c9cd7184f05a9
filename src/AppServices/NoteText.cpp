#include "AppServices/NoteText.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace tolva::AppServices {

std::string trimmedNote(const std::string& note, std::size_t limit) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(note);
  int32_t start = 0;
  int32_t end = text.length();
  while (start < end && u_isUWhiteSpace(text.char32At(start))) start = text.moveIndex32(start, 1);
  while (end > start && u_isUWhiteSpace(text.char32At(text.moveIndex32(end, -1)))) end = text.moveIndex32(end, -1);
  text = icu::UnicodeString(text, start, end - start);

  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> characters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_SUCCESS(status)) {
    characters->setText(text);
    std::size_t count = 0;
    for (int32_t boundary = characters->next(); boundary != icu::BreakIterator::DONE; boundary = characters->next()) {
      if (++count == limit) {
        text.truncate(boundary);
        break;
      }
    }
  }
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace tolva::AppServices
