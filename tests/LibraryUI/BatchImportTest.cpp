#include "LibraryFixtures.hpp"
#include "LibraryUI/BatchImport.hpp"
#include "LibraryUI/BatchImportChoices.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolva::LibraryUI::Testing {
namespace {

using enum TolvaCore::RecordingMode;
using Format = BatchImportFile::Format;
using TolvaCore::Date;
using TolvaCore::FolderKind;
using TolvaCore::SessionType;

BatchImportFile sound(const char* path, std::optional<double> seconds = 600, std::optional<Date> date = Date{1000}) {
  return {path, seconds, date, Format::audio, std::nullopt};
}
BatchImportFile unsupported(const char* path) { return {path, std::nullopt, std::nullopt, Format::unsupported, std::nullopt}; }

std::vector<TolvaCore::RecordingMode> modesOf(const BatchImport& batch) {
  std::vector<TolvaCore::RecordingMode> modes;
  for (const auto& row : batch.rows) modes.push_back(row.mode);
  return modes;
}

class BatchImportTest : public testing::Test {
 protected:
  LibraryFolder patient = folder("P-7", FolderKind::patient, SessionType::family);
  LibraryFolder bare = folder("P-8", FolderKind::patient);
  LibraryFolder group = folder("Group", FolderKind::group);
  LibraryFolder course = folder("Course", FolderKind::course);
  LibraryFolder general = folder("General", FolderKind::general);

  BatchImport make(std::vector<BatchImportFile> files, std::optional<TolvaCore::Uuid> folderID = std::nullopt,
                   TolvaCore::RecordingMode defaultMode = conversation, bool asksClinical = true) {
    return BatchImport(files, {defaultMode, "he"}, {patient, bare, group, course, general}, folderID, asksClinical);
  }
};

TEST_F(BatchImportTest, AFileIsAddedOnceAndKeepsItsPlaceAndSettings) {
  auto batch = make({sound("/a.m4a"), sound("/b.wav"), sound("/a.m4a")});
  ASSERT_EQ(batch.rows.size(), 2u);
  batch.rows[0].speakers = SpeakerChoice::count(3);
  batch.add({sound("/c.mp3"), sound("/a.m4a", 1), sound("/c.mp3")});
  ASSERT_EQ(batch.rows.size(), 3u);
  EXPECT_EQ(batch.rows[0].file.id, "/a.m4a");
  EXPECT_EQ(batch.rows[0].file.durationSeconds, 600);
  EXPECT_EQ(batch.rows[0].speakers, SpeakerChoice::count(3));
  EXPECT_EQ(batch.rows[2].file.id, "/c.mp3");
  EXPECT_EQ(batch.rows[2].language, TolvaCore::LanguageCode("he"));
  EXPECT_EQ(batch.rows[2].speakers, SpeakerChoice::detect());
  batch.removeFile("/b.wav");
  EXPECT_EQ(batch.rows.size(), 2u);
  EXPECT_EQ(batch.rows[1].file.id, "/c.mp3");
}

TEST_F(BatchImportTest, ANewBatchTakesThePreselectedFolderWithoutRefittingAnything) {
  const auto batch = make({sound("/a.m4a")}, patient.id);
  EXPECT_EQ(batch.sessionType, SessionType::family);
  EXPECT_EQ(modesOf(batch), std::vector{session});  // added after the folder, as a new row
  EXPECT_EQ(make({}, bare.id).sessionType, SessionType::individual);
  EXPECT_EQ(make({sound("/a.m4a")}, std::nullopt, lecture).rows[0].mode, lecture);
  EXPECT_EQ(make({sound("/a.m4a")}, group.id, lecture).rows[0].mode, meeting);
}

TEST_F(BatchImportTest, TheFolderRuleFitsModesAndSessionType) {
  auto batch = make({sound("/a.m4a"), sound("/b.m4a")}, group.id);
  batch.rows[1].mode = conversation;
  batch.rows[0].speakers = SpeakerChoice::count(3);
  EXPECT_EQ(batch.rows[0].declaredSpeakers(), 3);

  batch.setFolderID(patient.id);
  EXPECT_EQ(modesOf(batch), (std::vector{session, session}));
  EXPECT_EQ(batch.sessionType, SessionType::family);
  EXPECT_EQ(batch.rows[0].declaredSpeakers(), std::nullopt);

  batch.setFolderID(group.id);
  EXPECT_EQ(modesOf(batch), (std::vector{meeting, meeting}));
  EXPECT_EQ(batch.sessionType, SessionType::individual);
  EXPECT_EQ(batch.rows[0].declaredSpeakers(), 3);  // the choice survived

  // The same folder again keeps a hand-made change.
  batch.rows[1].mode = conversation;
  batch.setFolderID(group.id);
  EXPECT_EQ(batch.rows[1].mode, conversation);

  batch.setFolderID(course.id);
  EXPECT_EQ(modesOf(batch), (std::vector{lecture, conversation}));
}

TEST_F(BatchImportTest, LeavingAPatientFolderGivesSessionsTheDefaultModeWhereAllowed) {
  const std::pair<TolvaCore::RecordingMode, TolvaCore::RecordingMode> cases[] = {
      {conversation, conversation}, {meeting, meeting}, {lecture, lecture}, {session, conversation}};
  for (const auto& [defaultMode, expected] : cases) {
    auto batch = make({sound("/a.m4a")}, patient.id, defaultMode);
    batch.add({sound("/b.m4a")});
    batch.rows[1].mode = conversation;
    batch.setFolderID(general.id);
    EXPECT_EQ(modesOf(batch), (std::vector{expected, conversation}));
    batch.setFolderID(patient.id);
    batch.setFolderID(TolvaCore::Uuid::random());  // unlisted: the general modes
    EXPECT_EQ(batch.rows[0].mode, expected);
  }
}

TEST_F(BatchImportTest, ProblemsComeFromImportableRowsAndTheFolder) {
  auto batch = make({unsupported("/x.doc")});
  EXPECT_EQ(batch.problems(), (std::vector{BatchImportProblem::noFiles, BatchImportProblem::noFolder}));
  EXPECT_TRUE(batch.requests(Date{5000}).empty());
  EXPECT_EQ(batch.totalSeconds(), 0.0);
  EXPECT_EQ(batch.estimatedSeconds(20), std::nullopt);

  // A folder id that names no listed folder counts as chosen.
  const auto unlisted = TolvaCore::Uuid::random();
  batch.setFolderID(unlisted);
  batch.add({sound("/a.m4a")});
  EXPECT_TRUE(batch.problems().empty());
  EXPECT_EQ(batch.availableModes(), (std::vector{conversation, meeting, lecture}));
  EXPECT_EQ(batch.sessionType, SessionType::individual);
  ASSERT_EQ(batch.requests(Date{5000}).size(), 1u);
  EXPECT_EQ(batch.requests(Date{5000})[0].folderID, unlisted);
}

TEST_F(BatchImportTest, LengthAndEstimate) {
  auto batch = make({sound("/a.m4a", 3600), sound("/b.m4a", 1800), unsupported("/x.doc")}, general.id);
  EXPECT_EQ(batch.totalSeconds(), 5400.0);
  EXPECT_EQ(batch.estimatedSeconds(20), 1800.0);
  for (const auto speed : {std::optional<double>{}, std::optional(0.0), std::optional(-3.0),
                           std::optional(std::numeric_limits<double>::infinity()), std::optional(std::nan(""))})
    EXPECT_EQ(batch.estimatedSeconds(speed), std::nullopt);
  batch.add({sound("/c.m4a", std::nullopt)});
  EXPECT_EQ(batch.totalSeconds(), std::nullopt);
  EXPECT_EQ(batch.estimatedSeconds(20), std::nullopt);
}

TEST_F(BatchImportTest, RequestsCarryEachRowsChoices) {
  auto batch = make({sound("/m/Team.2024.mp4", 60, Date{100}), sound("/m/late.m4a", 60, Date{9000}),
                     unsupported("/m/x.doc"), sound("/m/nodate.wav", 60, std::nullopt), sound("/m/talk.flac")},
                    group.id);
  batch.rows[0].speakers = SpeakerChoice::count(4);
  batch.rows[1].mode = conversation;
  batch.rows[1].speakers = SpeakerChoice::count(2);
  batch.rows[3].mode = conversation;
  batch.rows[4].language = "de";
  batch.discussesPatients = true;

  const Date now{5000};
  auto requests = batch.requests(now);
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0], (BatchImportRequest{"/m/Team.2024.mp4", "Team.2024", Date{100}, meeting, 4, "he", group.id,
                                             std::nullopt, true}));
  EXPECT_EQ(requests[1].date, now);  // dated later than now
  EXPECT_EQ(requests[1].declaredSpeakers, 2);
  EXPECT_FALSE(requests[1].isClinicalMaterial);  // a conversation never is
  EXPECT_EQ(requests[2].fileURL, "/m/nodate.wav");
  EXPECT_EQ(requests[2].date, now);
  EXPECT_EQ(requests[3].language, TolvaCore::LanguageCode("de"));
  EXPECT_EQ(requests[3].declaredSpeakers, std::nullopt);  // detect

  batch.namesAfterFile = false;
  batch.usesFileDate = false;
  for (const auto& request : batch.requests(now)) {
    EXPECT_EQ(request.name, std::nullopt);
    EXPECT_EQ(request.date, now);
  }

  // Sessions carry the kind of therapy and are never marked clinical here.
  batch.setFolderID(patient.id);
  batch.sessionType = SessionType::couple;
  for (const auto& request : batch.requests(now)) {
    EXPECT_EQ(request.sessionType, SessionType::couple);
    EXPECT_EQ(request.declaredSpeakers, std::nullopt);
    EXPECT_FALSE(request.isClinicalMaterial);
  }

  // Without the question, meetings are not clinical material either.
  auto unasked = make({sound("/a.m4a")}, group.id, conversation, false);
  unasked.discussesPatients = true;
  EXPECT_FALSE(unasked.requests(now)[0].isClinicalMaterial);
  EXPECT_FALSE(unasked.asksAboutPatients());
}

TEST_F(BatchImportTest, TheQuestionsFollowTheImportableRows) {
  auto batch = make({sound("/a.m4a"), unsupported("/x.doc")}, general.id);
  EXPECT_FALSE(batch.asksSessionType());
  EXPECT_FALSE(batch.asksAboutPatients());
  batch.rows[1].mode = meeting;  // unsupported rows do not count
  EXPECT_FALSE(batch.asksAboutPatients());
  batch.rows[0].mode = meeting;
  EXPECT_TRUE(batch.asksAboutPatients());
  batch.setFolderID(patient.id);
  EXPECT_TRUE(batch.asksSessionType());
  EXPECT_FALSE(batch.asksAboutPatients());
}

TEST_F(BatchImportTest, FileNamesAndPickerItems) {
  const BatchImportFile file{"/music/notes.2024.mp3", 1, Date{}, Format::audio, std::nullopt};
  EXPECT_EQ(file.fileName(), "notes.2024.mp3");
  EXPECT_EQ(file.nameWithoutExtension(), "notes.2024");
  EXPECT_EQ(file.extensionLabel(), "MP3");
  EXPECT_EQ(unsupported("/x/README").extensionLabel(), "");

  auto batch = make({sound("/a.m4a")});
  EXPECT_EQ(BatchImportChoices::folders(batch).size(), 6u);
  EXPECT_EQ(BatchImportChoices::folders(batch)[0], std::nullopt);
  batch.setFolderID(group.id);
  EXPECT_EQ(BatchImportChoices::folders(batch).size(), 5u);  // no way back to none

  const std::vector<TolvaCore::LanguageCode> offered{"en", "de"};
  EXPECT_EQ(BatchImportChoices::languages(batch.rows[0], offered),
            (std::vector<TolvaCore::LanguageCode>{"he", "en", "de"}));
  batch.rows[0].language = "de";
  EXPECT_EQ(BatchImportChoices::languages(batch.rows[0], offered), offered);
  const auto speakers = BatchImportChoices::speakers();
  ASSERT_EQ(speakers.size(), 11u);
  EXPECT_EQ(speakers.front(), SpeakerChoice::detect());
  EXPECT_EQ(speakers.back(), SpeakerChoice::count(10));
}

}  // namespace
}  // namespace tolva::LibraryUI::Testing
