#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "AudioImport/InboxItem.hpp"
#include "AudioImport/ShareInbox.hpp"

namespace tolva::AudioImport {

// The handing-over side of the share inbox.
class InboxWriter {
 public:
  explicit InboxWriter(ShareInbox inbox) : inbox_(std::move(inbox)) {}

  const ShareInbox& inbox() const { return inbox_; }

  // Copies `source` into the inbox as a new item under inboxFileName() of
  // `suggestedName` (else of the source's own name) and returns the item.
  // The copy is made in a hidden staging folder ".<ID>.partial" and appears
  // as an item only by one rename to "<ID>", so a reader never sees half a
  // file. Throws InboxError::invalidFileName before writing anything, or the
  // file system's error (std::system_error) of the failing step after
  // removing the staging folder.
  InboxItem store(const std::filesystem::path& source,
                  const std::optional<std::string>& suggestedName = std::nullopt) const;

 private:
  ShareInbox inbox_;
};

}  // namespace tolva::AudioImport
