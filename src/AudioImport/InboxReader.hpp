#pragma once
#include <filesystem>
#include <vector>

#include "AudioImport/InboxItem.hpp"
#include "AudioImport/ShareInbox.hpp"

namespace tolva::AudioImport {

// The application's side of the share inbox: list, take and remove items,
// and sweep staging folders that an interrupted store left behind. Holds no
// state; processes meet only through the folder. Symbolic links inside the
// inbox are never followed: a link is neither listed nor taken, and removing
// or sweeping one deletes the link alone.
class InboxReader {
 public:
  // The age from which a staging folder counts as left behind.
  static constexpr double stalePartialAge = 3600;

  explicit InboxReader(ShareInbox inbox) : inbox_(std::move(inbox)) {}

  const ShareInbox& inbox() const { return inbox_; }

  // The items now in the inbox, oldest first (equal dates by identifier
  // text). Empty when the inbox folder does not exist; throws
  // std::filesystem::filesystem_error only when it cannot be listed. A
  // folder not named by an upper-case identifier, or holding no file whose
  // name is plain and not hidden, is no item.
  std::vector<InboxItem> items() const;

  // Moves the item's folder into `destination` (created 0700 when missing)
  // and returns the item's file at its new place; the file's name is read
  // from disk, not taken from `item`. Throws InboxError::itemMissing when the
  // item's folder or file is gone (also when it goes during the move), or the
  // file system's error.
  std::filesystem::path take(const InboxItem& item, const std::filesystem::path& destination) const;

  // Deletes the item. Throws InboxError::itemMissing when nothing is there,
  // or the file system's error.
  void remove(const TolvaCore::Uuid& id) const;

  // Deletes the entries whose names end in ".partial" and whose creation
  // date (else modification date, else `now`) lies at least `olderThan`
  // seconds before `now`; returns how many it deleted. Never fails.
  int removeStalePartials(TolvaCore::Date now, double olderThan) const;

 private:
  ShareInbox inbox_;
};

}  // namespace tolva::AudioImport
