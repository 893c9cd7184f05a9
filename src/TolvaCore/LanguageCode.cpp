#include "TolvaCore/LanguageCode.hpp"

#include "TolvaCore/WritingDirection.hpp"

namespace tolva::TolvaCore {

bool LanguageCode::isRightToLeft() const { return isRightToLeftLanguage(rawValue); }

}  // namespace tolva::TolvaCore
