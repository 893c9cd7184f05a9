#pragma once
// Recordings and folders for the library tests, made with only the fields a
// test cares about.
#include "LibraryUI/LibraryFolder.hpp"
#include "LibraryUI/LibraryRecording.hpp"

#include <optional>
#include <string>

namespace tolva::LibraryUI::Testing {

using Status = LibraryRecording::Status;

inline LibraryRecording recording(std::string title, double date, std::optional<TolvaCore::Uuid> folder = std::nullopt,
                                  Status status = {Status::Ready{}}) {
  return {TolvaCore::Uuid::random(), std::move(title), TolvaCore::Date{date}, 60.0,
          TolvaCore::RecordingMode::session, {LibrarySource::Microphone{}}, {RecordedOn::ThisDevice{}}, folder,
          status};
}

inline LibraryFolder folder(std::string name, TolvaCore::FolderKind kind = TolvaCore::FolderKind::general,
                            std::optional<TolvaCore::SessionType> sessionType = std::nullopt) {
  return {TolvaCore::Uuid::random(), std::move(name), kind, sessionType};
}

}  // namespace tolva::LibraryUI::Testing
