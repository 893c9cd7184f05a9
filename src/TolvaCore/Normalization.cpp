#include "TolvaCore/Normalization.hpp"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace tolva::TolvaCore {

std::string nfc(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
  const auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  const auto normalized = U_SUCCESS(status) ? normalizer->normalize(unicode, status) : icu::UnicodeString();
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU normalisation: ") + u_errorName(status));
  std::string result;
  normalized.toUTF8String(result);
  return result;
}

}  // namespace tolva::TolvaCore
