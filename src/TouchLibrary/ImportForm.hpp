#pragma once
#include "AppModel/ImportRequest.hpp"
#include "Modes/SpeakerCount.hpp"

#include <optional>
#include <string>
#include <variant>

// One file import of the touch edition: the picked file, the answers of the
// import screen, what still stops the import, and the request it becomes.
namespace tolva::TouchLibrary {

using AppModel::FolderRef;
using AppModel::ImportRequest;

struct ImportSource {
  struct VoiceMemos {
    bool operator==(const VoiceMemos&) const = default;
  };
  struct Files {
    bool operator==(const Files&) const = default;
  };
  struct App {
    std::string name;
    bool operator==(const App&) const = default;
  };
  struct Unknown {
    bool operator==(const Unknown&) const = default;
  };
  std::variant<VoiceMemos, Files, App, Unknown> value = Unknown{};
  bool operator==(const ImportSource&) const = default;
};

struct ImportedFile {
  std::string fileName;
  std::optional<double> durationSeconds;
  ImportSource source;
  std::optional<TolvaCore::Date> fileDate;
  bool operator==(const ImportedFile&) const = default;
};

enum class ImportProblem { noFolder, dateInFuture };

class ImportForm {
 public:
  ImportForm(std::optional<FolderRef> folder, TolvaCore::Date date, bool isDateFromFile, TolvaCore::SessionType sessionType);
  // The file's own date when it has one that is not later than `now`, else `now`.
  static ImportForm forFile(const ImportedFile& file, std::optional<FolderRef> folder, TolvaCore::SessionType sessionType,
                            TolvaCore::Date now);

  // Takes the folder and resets the type answers for its kind.
  void choose(FolderRef folder);
  std::optional<ImportProblem> problem(TolvaCore::Date now) const;
  // None while there is a problem; answers left from another kind are ignored.
  std::optional<ImportRequest> request(TolvaCore::Date now) const;

  const std::optional<FolderRef>& folder() const { return folder_; }
  TolvaCore::RecordingMode plainFolderMode() const { return plainFolderMode_; }
  // Also answers whether it is a conversation.
  void setPlainFolderMode(TolvaCore::RecordingMode mode);

  TolvaCore::Date date;
  bool isDateFromFile = false;
  TolvaCore::SessionType sessionType = TolvaCore::SessionType::individual;
  std::optional<TolvaCore::LanguageCode> language;
  bool discussesPatients = false;
  bool isConversation = false;
  Modes::SpeakerCount speakers = Modes::SpeakerCount::known(2);

  bool operator==(const ImportForm&) const = default;

 private:
  std::optional<FolderRef> folder_;
  TolvaCore::RecordingMode plainFolderMode_ = TolvaCore::RecordingMode::conversation;
};

}  // namespace tolva::TouchLibrary
