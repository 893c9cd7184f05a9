#pragma once
// The draft that the new-folder form edits: it decides whether the folder
// may be created and which display code it gets. A patient folder without a
// code of the user's own is shown by the initials of its name.
#include "TolvaCore/FolderKind.hpp"
#include "TolvaCore/SessionType.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::Modes {

struct NewFolderDraft {
  std::vector<TolvaCore::FolderKind> kinds;  // offered by the form, in order
  TolvaCore::FolderKind kind = TolvaCore::FolderKind::general;
  std::string name;     // as typed
  std::string ownCode;  // as typed
  bool hasOwnCode = false;
  TolvaCore::SessionType sessionType = TolvaCore::SessionType::individual;

  // A blank draft offering `kinds`, with the first of them chosen (general
  // when there are none).
  explicit NewFolderDraft(std::vector<TolvaCore::FolderKind> kinds);

  // The name without white space and line breaks at either end.
  std::string trimmedName() const;
  // The initials of the trimmed name.
  std::string suggestedCode() const;
  // What the code field shows: the user's own code once they have typed one
  // (even an empty one), the suggestion before.
  std::string codeText() const;
  // Keeps `text` as the user's own code, even when it equals the suggestion.
  void setCodeText(std::string text);
  // A name that is not blank, and a kind the form offers.
  bool canCreate() const;
  // The display code of the new folder: empty unless it is a patient folder;
  // for a patient the own code or else the initials, without spaces and tabs
  // at either end (a line break stays).
  std::string code() const;
  // The session type for a patient folder; none for every other kind.
  std::optional<TolvaCore::SessionType> folderSessionType() const;

  bool operator==(const NewFolderDraft&) const = default;
};

}  // namespace tolva::Modes
