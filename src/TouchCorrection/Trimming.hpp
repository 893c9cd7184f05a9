#pragma once
#include <string>
#include <string_view>

namespace tolva::TouchCorrection {

// `text` without the white space and line breaks at either end.
std::string trimmed(std::string_view text);

}  // namespace tolva::TouchCorrection
