#pragma once
// Unicode normalisation of UTF-8 text. Safe from any thread.
#include <string>
#include <string_view>

namespace tolva::TolvaCore {

// Normalisation form C (canonical composition): texts that differ only in how
// an accented letter is encoded ("é" as one scalar, or "e" and a combining
// acute) become the same bytes, so they can be compared and hashed as bytes.
std::string nfc(std::string_view text);

}  // namespace tolva::TolvaCore
