#include "LibraryUI/Screens/LibraryScreens.hpp"

#include "LibraryUI/Quick/BatchImportModel.hpp"
#include "LibraryUI/Samples/SampleImporter.hpp"

namespace tolva::LibraryUI {

namespace {

using TolvaCore::Date;
using TolvaCore::FolderKind;
using TolvaCore::Uuid;

const Uuid patientFolder = *Uuid::parse("5B0C6D7E-1F20-4A31-8B42-C53D64E75F01");

std::vector<LibraryFolder> sampleFolders() {
  return {
      {patientFolder, "P-014", FolderKind::patient, TolvaCore::SessionType::couple},
      {*Uuid::parse("5B0C6D7E-1F20-4A31-8B42-C53D64E75F02"), "Tuesday group", FolderKind::group, std::nullopt},
      {*Uuid::parse("5B0C6D7E-1F20-4A31-8B42-C53D64E75F03"), "Supervision course", FolderKind::course, std::nullopt},
      {*Uuid::parse("5B0C6D7E-1F20-4A31-8B42-C53D64E75F04"), "Recordings", FolderKind::general, std::nullopt},
  };
}

std::vector<BatchImportFile> sampleFiles() {
  using Format = BatchImportFile::Format;
  const Date day = Date::fromUnixSeconds(1'780'000'000);
  return {
      {"/home/sample/Sessions/Monday intake.m4a", 3120.0, day, Format::audio, std::nullopt},
      {"/home/sample/Sessions/Team review.mp4", 2710.4, day.advanced(3600), Format::movie, std::nullopt},
      {"/home/sample/Sessions/short note.wav", 40.0, day.advanced(7200), Format::audio, std::nullopt},
      {"/home/sample/Sessions/notes.docx", std::nullopt, std::nullopt, Format::unsupported, std::nullopt},
  };
}

TolvaUI::GalleryScreen batchImport(const char* name, std::optional<Uuid> folder) {
  return {name, "Tolva.LibraryUI", "BatchImportSheet", [folder](QObject* owner) {
            BatchImport batch(sampleFiles(), {TolvaCore::RecordingMode::conversation, "en"}, sampleFolders(), folder,
                              true);
            auto* model = new BatchImportModel(std::move(batch), {"en", "he", "de"}, 12.0,
                                               DeviceCapacity::DeviceKind::mac, std::make_shared<SampleImporter>(),
                                               "en", owner);
            return QVariantMap{{"model", QVariant::fromValue<QObject*>(model)}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> libraryScreens() {
  return {batchImport("library.batchImport", std::nullopt), batchImport("library.batchImport.patientFolder", patientFolder)};
}

}  // namespace tolva::LibraryUI
