#include "LibraryUI/Importing/SessionImporter.hpp"

namespace tolva::LibraryUI {

AppServices::NewSessionDetails SessionImporter::details(const BatchImportRequest& request) {
  AppServices::NewSessionDetails details;
  details.folderID = request.folderID;
  details.date = request.date;
  details.mode = request.mode;
  details.sessionType = request.sessionType;
  details.language = request.language;
  details.title = request.name.value_or("");
  details.isClinicalMaterial = request.isClinicalMaterial;
  details.declaredParticipants = request.declaredSpeakers;
  return details;
}

TolvaCore::Uuid SessionImporter::importRecording(const BatchImportRequest& request) {
  return sessions_.importFile(request.fileURL, details(request)).id;
}

}  // namespace tolva::LibraryUI
