#include "AudioImport/ImportError.hpp"
#include "LibraryFixtures.hpp"
#include "LibraryUI/BatchImportWording.hpp"
#include "Records/RecordsError.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolva::LibraryUI::Testing {
namespace {

using DeviceCapacity::DeviceKind;
using Format = BatchImportFile::Format;

// Importable files of the given lengths in a general folder.
BatchImport batchOf(const std::vector<std::optional<double>>& lengths) {
  std::vector<BatchImportFile> files;
  for (std::size_t i = 0; i < lengths.size(); ++i)
    files.push_back({"/f" + std::to_string(i) + ".m4a", lengths[i], TolvaCore::Date{}, Format::audio, std::nullopt});
  const auto general = folder("General");
  return BatchImport(files, {TolvaCore::RecordingMode::conversation, "en"}, {general}, general.id, false);
}

TEST(BatchImportEstimate, TimesAndWordings) {
  const std::string mac1 = "Transcribed on this computer: about ";
  const std::string macTail = ". You can keep working; progress shows in the sidebar and the tray.";
  const std::string macN = "Transcribed one after another on this computer: about ";
  struct Case {
    std::vector<std::optional<double>> lengths;
    std::optional<double> minutesPerHour;
    DeviceKind device;
    std::string line;
  };
  const Case cases[] = {
      {{3600}, 7, DeviceKind::mac, mac1 + "7 minutes" + macTail},
      {{3000, 3000, 3000}, 25, DeviceKind::mac, macN + "1 hour, 5 minutes for all 3" + macTail},  // 62.5 -> 65
      {{30}, 10, DeviceKind::mac, mac1 + "1 minute" + macTail},
      // e / 60 of 9.2, 10, 12.4 and 12.5 minutes.
      {{552 * 60}, 1, DeviceKind::mac, mac1 + "10 minutes" + macTail},
      {{600 * 60}, 1, DeviceKind::mac, mac1 + "10 minutes" + macTail},
      {{744 * 60}, 1, DeviceKind::mac, mac1 + "10 minutes" + macTail},
      {{750 * 60}, 1, DeviceKind::mac, mac1 + "15 minutes" + macTail},
      {{3600, 3600}, 6, DeviceKind::iPhone,
       "Transcribed one after another on this device: about 10 minutes for all 2. You can keep working; progress "
       "shows in the sidebar."},
      {{3600}, 6, DeviceKind::iPad,
       "Transcribed on this device: about 6 minutes. You can keep working; progress shows in the sidebar."},
      {{3600, std::nullopt}, 6, DeviceKind::mac,
       "Transcribed one after another on this computer. You can keep working; progress shows in the sidebar and the tray."},
      {{3600}, std::nullopt, DeviceKind::iPhone,
       "Transcribed one after another on this device. You can keep working; progress shows in the sidebar."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BatchImportWording::estimateLine(batchOf(c.lengths), c.minutesPerHour, c.device), c.line);
  for (const auto speed : {0.0, -1.0, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(BatchImportWording::estimateLine(batchOf({3600}), speed, DeviceKind::mac),
              BatchImportWording::estimateLine(batchOf({3600}), std::nullopt, DeviceKind::mac));
}

TEST(BatchImportWording, TitleCountsOnlyImportableFiles) {
  auto batch = batchOf({60, 60, 60, 60});
  batch.add({{"/notes.docx", std::nullopt, std::nullopt, Format::unsupported, std::nullopt}});
  EXPECT_EQ(BatchImportWording::title(batch), "Import 4 recordings");
  EXPECT_EQ(BatchImportWording::title(batchOf({})), "Import 0 recordings");
  EXPECT_EQ(BatchImportWording::explanation(),
            "Tolva copies each file into its encrypted library; the originals stay where they are.");
}

TEST(BatchImportWording, RowCells) {
  EXPECT_EQ(BatchImportWording::fileNote({"/a/clip.mov", 1, {}, Format::movie, std::nullopt}), "Video: only the sound is imported");
  EXPECT_EQ(BatchImportWording::fileNote({"/a/notes.docx", {}, {}, Format::unsupported, std::nullopt}), "DOCX files are not supported");
  EXPECT_EQ(BatchImportWording::fileNote({"/a/README", {}, {}, Format::unsupported, std::nullopt}), " files are not supported");
  using Refusal = AudioImport::ImportError::Case;
  EXPECT_EQ(BatchImportWording::fileNote({"/a/x.ogg", {}, {}, Format::unsupported, Refusal::unsupportedType}),
            "OGG files are not supported");
  EXPECT_EQ(BatchImportWording::fileNote({"/a/short.wav", {}, {}, Format::unsupported, Refusal::tooShort}),
            "The sound is shorter than one second.");
  EXPECT_EQ(BatchImportWording::fileNote({"/a/talk.m4a", 1, {}, Format::audio, std::nullopt}), "");

  EXPECT_EQ(BatchImportWording::lengthText({"/a.m4a", std::nullopt, {}, Format::audio, std::nullopt}), "Unknown");
  EXPECT_EQ(BatchImportWording::lengthText({"/a.m4a", 3910.6, {}, Format::audio, std::nullopt}), "1 hr, 5 min");

  using enum TolvaCore::RecordingMode;
  EXPECT_EQ(BatchImportWording::fixedSpeakersText(session, TolvaCore::SessionType::family), "Family");
  EXPECT_EQ(BatchImportWording::fixedSpeakersText(lecture, TolvaCore::SessionType::family), "Lecturer and audience");
  EXPECT_EQ(BatchImportWording::speakerChoiceTitle(SpeakerChoice::detect()), "Detect");
  EXPECT_EQ(BatchImportWording::speakerChoiceTitle(SpeakerChoice::count(3), "ar-EG"), "٣");
  EXPECT_EQ(BatchImportWording::languageName("de"), "German");
  EXPECT_EQ(BatchImportWording::languageName("he", "de"), "Hebräisch");
}

TEST(BatchImportWording, FailureReasonsNameTheImportersCaseOrTheLibrary) {
  using Case = AudioImport::ImportError::Case;
  const auto reason = [](auto error) { return BatchImportWording::failureReason(std::make_exception_ptr(error)); };
  EXPECT_EQ(reason(AudioImport::ImportError(Case::tooShort)), "The sound is shorter than one second.");
  EXPECT_EQ(reason(AudioImport::ImportError(Case::unsupportedType)), "This kind of file cannot be imported.");
  EXPECT_EQ(reason(AudioImport::ImportError(Case::unreadable)), "The file could not be read. It may be damaged.");
  EXPECT_EQ(reason(Records::RecordsError::folderNotFound(TolvaCore::Uuid{})),
            "The file could not be stored in the library.");
}

}  // namespace
}  // namespace tolva::LibraryUI::Testing
