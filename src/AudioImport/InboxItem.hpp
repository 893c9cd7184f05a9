#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

namespace tolva::AudioImport {

// One handed-over file in the share inbox.
struct InboxItem {
  TolvaCore::Uuid id;  // names the item's folder (upper-case text form)
  std::string fileName;  // the file's name inside that folder
  TolvaCore::Date receivedAt;  // when stored, or the folder's creation date
  std::int64_t byteCount = 0;  // 0 when the size cannot be read
  std::filesystem::path fileURL;  // inbox / id / fileName

  bool operator==(const InboxItem&) const = default;
};

}  // namespace tolva::AudioImport
