#include "LibraryWindow/Samples/LibrarySamples.hpp"

#include "LibraryUI/LibraryStrings.hpp"
#include "LibraryUI/Quick/LibraryModel.hpp"

namespace tolva::LibraryWindow {

namespace {

using LibraryUI::LibraryFolder;
using LibraryUI::LibraryRecording;
using LibraryUI::LibrarySource;
using LibraryUI::RecordedOn;
using Status = LibraryRecording::Status;
using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;
using TolvaCore::Uuid;

constexpr double hour = 3600;
constexpr double day = 86400;

Uuid fixedId(const char* text) { return *Uuid::parse(text); }

}  // namespace

std::string LibrarySamples::text(std::string_view key) const { return LibraryUI::localized(key, language); }

LibraryFolder LibrarySamples::statisticsFolder() const {
  return {fixedId("6F1D2C0A-0000-4000-8000-000000000001"), text("Statistics 2"), FolderKind::general, std::nullopt};
}

LibraryFolder LibrarySamples::workFolder() const {
  return {fixedId("6F1D2C0A-0000-4000-8000-000000000002"), text("Work meetings"), FolderKind::general, std::nullopt};
}

LibraryFolder LibrarySamples::recordingsFolder() const {
  return {fixedId("6F1D2C0A-0000-4000-8000-000000000003"), text("Recordings"), FolderKind::general, std::nullopt};
}

std::vector<LibraryFolder> LibrarySamples::folders() const {
  return {statisticsFolder(), workFolder(), recordingsFolder()};
}

LibraryRecording LibrarySamples::selectedRecording() const {
  return {fixedId("6F1D2C0A-0000-4000-8000-000000000101"),
          text("Weekly product review"),
          now.advanced(-4 * day),
          3130,
          RecordingMode::meeting,
          {LibrarySource::App{"Zoom", true}},
          {RecordedOn::ThisDevice{}},
          workFolder().id,
          {Status::ToCheck{3}}};
}

std::vector<LibraryRecording> LibrarySamples::recordings() const {
  return {
      selectedRecording(),
      {Uuid::random(), text("Interview, flat renovation"), now.advanced(-hour), 2280, RecordingMode::conversation,
       {LibrarySource::Microphone{}}, {RecordedOn::OtherDevice{"iPhone"}}, recordingsFolder().id,
       {Status::Transcribing{0.4}}},
      {Uuid::random(), text("Statistics 2, lecture 7"), now.advanced(-day), 5040, RecordingMode::lecture,
       {LibrarySource::Imported{}}, {RecordedOn::ThisDevice{}}, statisticsFolder().id, {Status::Ready{}}},
      {Uuid::random(), text("Call with the supplier"), now.advanced(-5 * day), 1440, RecordingMode::conversation,
       {LibrarySource::App{"Google Meet in Safari", true}}, {RecordedOn::ThisDevice{}}, workFolder().id,
       {Status::ToCheck{0}}},
      {Uuid::random(), text("Study group before the exam"), now.advanced(-9 * day), 2820, RecordingMode::conversation,
       {LibrarySource::Microphone{}}, {RecordedOn::ThisDevice{}}, statisticsFolder().id, {Status::Ready{}}},
  };
}

std::unique_ptr<LibraryUI::LibraryModel> LibrarySamples::model(std::optional<LibraryUI::LibrarySyncStatus> syncStatus) const {
  auto model = std::make_unique<LibraryUI::LibraryModel>(
      recordings(), folders(),
      syncStatus.value_or(LibraryUI::LibrarySyncStatus{LibraryUI::LibrarySyncStatus::UpToDate{now.advanced(-120)}}),
      LibraryUI::LibrarySection::all());
  model->setSelectedRecordingID(selectedRecording().id);
  return model;
}

std::vector<InspectorSpeaker> LibrarySamples::speakers() const {
  using S = InspectorSpeaker;
  return {S::make(0, S::Owner{}, std::nullopt, 1260, 0),   S::make(1, S::Numbered{2}, text("Avel"), 720, 1),
          S::make(2, S::Numbered{3}, std::nullopt, 480, 2), S::make(3, S::Numbered{4}, std::nullopt, 300, 3),
          S::make(4, S::Numbered{5}, std::nullopt, 240, 4), S::make(5, S::Numbered{6}, std::nullopt, 120, 5)};
}

RecordingDetails LibrarySamples::details() const {
  return {{LibrarySource::App{"Zoom", true}}, {RecordedOn::ThisDevice{}}, TolvaCore::LanguageCode("he"),
          SoundQuality::good, std::nullopt, {CloudState::Synced{true}}, workFolder().id, std::nullopt};
}

}  // namespace tolva::LibraryWindow
