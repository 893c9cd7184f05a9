// Folders made for the screens, and the folder that takes recordings for
// which no folder was chosen.
#include "AppModel/AppModel.hpp"

namespace tolva::AppModel {

namespace {

struct FoundFolder {
  Records::Folder folder;
};

}  // namespace

std::string AppModel::recordingsFolderName() { return "Recordings"; }

void AppModel::createFolder(TolvaCore::FolderKind kind, std::string name, std::string displayCode,
                            std::optional<TolvaCore::SessionType> sessionType, FolderAnswer answer) {
  if (!environment_) return answer(std::nullopt);
  const bool isPatient = kind == TolvaCore::FolderKind::patient;
  if (!isPatient) displayCode.clear();
  sessionType = isPatient ? sessionType.value_or(TolvaCore::SessionType::individual) : std::optional<TolvaCore::SessionType>();
  offMainThread(
      [records = environment_->records, kind, name = std::move(name), displayCode = std::move(displayCode), sessionType,
       language = settings_.defaultLanguage, now = platform_.wallClock->currentDate()](TolvaCore::StopToken) {
        return records->createFolder(kind, displayCode, name, language, {}, sessionType, "", TolvaCore::Uuid::random(),
                                     now);
      },
      [this, answer = std::move(answer)](ScreenRuntime::Outcome<Records::Folder> made) {
        if (!made.succeeded()) setNotice(Notice::saveFailed);
        libraryDidChange();
        answer(made.succeeded() ? std::optional(made.value()) : std::nullopt);
      });
}

void AppModel::recordingsFolder(FolderAnswer answer) {
  if (pendingRecordingsFolder_) return pendingRecordingsFolder_->push_back(std::move(answer));
  pendingRecordingsFolder_.emplace().push_back(std::move(answer));
  findOrMakeRecordingsFolder([this](std::optional<Records::Folder> folder) {
    auto waiting = std::move(*pendingRecordingsFolder_);
    pendingRecordingsFolder_.reset();
    for (auto& waiter : waiting) waiter(folder);
  });
}

void AppModel::findOrMakeRecordingsFolder(FolderAnswer answer) {
  if (!environment_) return answer(std::nullopt);
  offMainThread(
      [records = environment_->records, settings = settings_, name = recordingsFolderName(),
       now = platform_.wallClock->currentDate()](TolvaCore::StopToken) {
        // Only the stored id names the recordings folder, never its name.
        if (settings.defaultFolderID)
          if (auto folder = records->folder(*settings.defaultFolderID)) return FoundFolder{std::move(*folder)};
        auto made = records->createFolder(TolvaCore::FolderKind::general, "", name, settings.defaultLanguage, {},
                                          std::nullopt, "", TolvaCore::Uuid::random(), now);
        try {
          auto withFolder = settings;
          withFolder.defaultFolderID = made.id;
          auto profile = records->ownerProfile();
          profile.settings = withFolder.ownerSettings(profile.settings);
          records->saveOwnerProfile(profile);
        } catch (...) {
          // The settings update below stores the id again.
        }
        return FoundFolder{std::move(made)};
      },
      [this, answer = std::move(answer)](ScreenRuntime::Outcome<FoundFolder> found) {
        if (!found.succeeded()) {
          setNotice(Notice::saveFailed);
          return answer(std::nullopt);
        }
        const auto id = found.value().folder.id;
        updateSettings([id](AppSettings& settings) { settings.defaultFolderID = id; });
        answer(found.value().folder);
      });
}

void AppModel::defaultFolder(FolderAnswer answer) {
  if (!environment_ || !settings_.defaultFolderID) return answer(std::nullopt);
  offMainThread([records = environment_->records, id = *settings_.defaultFolderID](
                    TolvaCore::StopToken) { return records->folder(id); },
                [answer = std::move(answer)](ScreenRuntime::Outcome<std::optional<Records::Folder>> found) {
                  answer(found.succeeded() ? found.value() : std::nullopt);
                });
}

}  // namespace tolva::AppModel
