#pragma once
#include "AppServices/SessionService.hpp"
#include "LibraryUI/Importing/RecordingImporting.hpp"

namespace tolva::LibraryUI {

// Batch import requests made into sessions by the application's session
// service: the file copied and sealed, the session stored, or nothing.
class SessionImporter : public RecordingImporting {
 public:
  explicit SessionImporter(AppServices::SessionService sessions) : sessions_(std::move(sessions)) {}

  // The session's details from the request: its folder, date, mode, kind of
  // therapy, language, declared speakers, clinical material, and the name as
  // title (empty without one).
  static AppServices::NewSessionDetails details(const BatchImportRequest& request);

  TolvaCore::Uuid importRecording(const BatchImportRequest& request) override;

 private:
  AppServices::SessionService sessions_;
};

}  // namespace tolva::LibraryUI
