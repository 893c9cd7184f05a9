#include "Records/RecordsError.hpp"

namespace tolva::Records {

const char* RecordsError::what() const noexcept {
  switch (kind_) {
    case Kind::folderNotFound: return "RecordsError.folderNotFound";
    case Kind::sessionNotFound: return "RecordsError.sessionNotFound";
    case Kind::noTranscript: return "RecordsError.noTranscript";
    case Kind::divisionNotBegun: return "RecordsError.divisionNotBegun";
    case Kind::editNotApplicable: return "RecordsError.editNotApplicable";
    case Kind::unreadableRecord: return "RecordsError.unreadableRecord";
    case Kind::database: return "RecordsError.database";
  }
  return "RecordsError";
}

}  // namespace tolva::Records
