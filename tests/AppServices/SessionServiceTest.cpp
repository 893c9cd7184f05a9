#include "AppServices/AppServicesError.hpp"
#include "AppServices/SessionService.hpp"
#include "AudioImport/ImportError.hpp"
#include "Records/RecordsError.hpp"
#include "ServicesFixture.hpp"

namespace tolva::AppServices::Testing {
namespace {

namespace fs = std::filesystem;
using Role = RecordingTrackRole;
using TolvaCore::JobStage;

class SessionServiceTest : public ServicesTest {
 protected:
  SessionService service{records, audio, paths};

  NewSessionDetails details(std::optional<std::int64_t> participants = std::nullopt) {
    return {folderID, Date{5000},  TolvaCore::RecordingMode::session, TolvaCore::SessionType::couple, "en", "Monday",
            true,     participants};
  }
  fs::path soundFile(const std::string& name, double seconds) {
    const auto file = temp.path() / name;
    writeSegment(file, seconds, 0.25f);
    return file;
  }
  std::vector<Uuid> storedSessions() {
    std::vector<Uuid> ids;
    for (const auto& session : records->sessions(folderID)) ids.push_back(session.id);
    return ids;
  }
};

TEST_F(SessionServiceTest, ARecordingBecomesASealedSessionAndLeavesItsFolder) {
  const auto manifest = manifestOf({Role::system, Role::microphone}, 2);
  writeSegments(manifest, {0.25f, 0.5f});
  const auto session = service.createSession(details(3), manifest, recording);

  EXPECT_EQ(session.folderID, folderID);
  EXPECT_EQ(session.title, "Monday");
  EXPECT_EQ(session.sessionType, TolvaCore::SessionType::couple);
  EXPECT_EQ(session.declaredParticipants, 3);
  EXPECT_EQ(session.stage, JobStage::recorded);
  EXPECT_EQ(session.durationSeconds, 2.0);
  EXPECT_TRUE(fileNames(recording).empty());
  EXPECT_EQ(fileNames(paths.audioFolder(session.id)).size(), 4u);
  EXPECT_EQ(records->listStoredFiles(session.id).size(), 4u);
  EXPECT_EQ(records->manifest(session.id), manifest);
}

TEST_F(SessionServiceTest, AFileIsImportedAsASessionWithOneReminder) {
  const auto session = service.importFile(soundFile("visit.wav", 2.0), details());
  EXPECT_EQ(session.durationSeconds, 2.0);
  EXPECT_EQ(session.stage, JobStage::recorded);
  EXPECT_EQ(fileNames(paths.audioFolder(session.id)), std::vector<std::string>{"imported.wav.sealed"});
  EXPECT_TRUE(fileNames(paths.scratchFolder(session.id) / "incoming").empty());
  EXPECT_TRUE(fs::exists(temp.path() / "visit.wav"));
  const auto manifest = records->manifest(session.id);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->source, TolvaCore::RecordingSource::imported);

  const auto entries = records->auditEntries(Records::AuditScope::session(session.id));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, Records::AuditKind::importReminderShown);
  EXPECT_EQ(entries[0].folderID, folderID);
  EXPECT_EQ(entries[0].details, Records::AuditDetails{});
}

TEST_F(SessionServiceTest, AFailedImportLeavesNoSessionAndPassesOnItsOwnError) {
  EXPECT_THROW(service.importFile(soundFile("short.wav", 0.2), details()), AudioImport::ImportError);
  EXPECT_TRUE(storedSessions().empty());
  EXPECT_TRUE(fileNames(paths.scratch()).empty());

  // Sealing fails when the session's audio folder cannot be made.
  fs::remove_all(paths.audio());
  std::ofstream(paths.audio()) << "in the way";
  EXPECT_THROW(service.importFile(soundFile("visit.wav", 2.0), details()), fs::filesystem_error);
  EXPECT_TRUE(storedSessions().empty());
  EXPECT_TRUE(fileNames(paths.scratch()).empty());
}

TEST_F(SessionServiceTest, ASessionInAMissingFolderIsNotMade) {
  auto elsewhere = details();
  elsewhere.folderID = Uuid::random();
  const auto manifest = manifestOf({Role::microphone}, 1);
  writeSegments(manifest, {0.25f});
  EXPECT_TRUE(throwsError([&] { service.createSession(elsewhere, manifest, recording); },
                          Records::RecordsError::folderNotFound(elsewhere.folderID)));
  EXPECT_EQ(fileNames(recording), std::vector<std::string>{"segment-0001.caf"});
  EXPECT_TRUE(fileNames(paths.audio()).empty());
}

// A manifest from another device or a damaged stored path may name a file
// outside the session's folders: the session is still discarded, nothing
// outside its folders is touched, and the log counts the names unnamed.
TEST_F(SessionServiceTest, DiscardingASessionWithUnsafeNamesGoesOnAndCountsThem) {
  std::vector<DiagnosticEvent> events;
  SessionService counting{records, audio, paths, JobEngine::JobAudio::standard(),
                          [&](const DiagnosticEvent& event) { events.push_back(event); }};
  const auto session = sealedSession(manifestOf({Role::microphone}, 1), {0.25f});
  auto unsafe = manifestOf({Role::microphone}, 1);
  unsafe.tracks[0].segments.push_back({"../../outside.caf", 48'000, 48'000, 48'000, 48'000});
  records->setDuration(unsafe, session);
  records->addStoredFile("audio/../../secret-notes.txt", Records::StoredFileKind::other, 1, session);
  std::ofstream(paths.audio().parent_path() / "outside.caf") << "another session's sound";
  std::ofstream(temp.path() / "secret-notes.txt") << "not the session's";
  std::ofstream(temp.path() / "linked.txt") << "reached only through a link";
  fs::create_symlink(temp.path() / "linked.txt", paths.audioFolder(session) / "segment-0002.caf.sealed");
  fs::create_directories(paths.scratchFolder(session));
  fs::create_directory_symlink(temp.path(), paths.scratchFolder(session) / "outside");

  counting.discardSession(session);

  EXPECT_FALSE(records->session(session));
  EXPECT_FALSE(fs::exists(fs::symlink_status(paths.audioFolder(session))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(paths.scratchFolder(session))));
  EXPECT_EQ(contentOf(paths.audio().parent_path() / "outside.caf"), "another session's sound");
  EXPECT_EQ(contentOf(temp.path() / "secret-notes.txt"), "not the session's");
  EXPECT_EQ(contentOf(temp.path() / "linked.txt"), "reached only through a link");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, DiagnosticEvent::Kind::unsafeFileNamesSkipped);
  EXPECT_EQ(events[0].count, 2);
  const auto logged = TolvaCore::dumpCompact(events[0].toJson());
  EXPECT_EQ(logged.find("outside"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
  EXPECT_NE(logged.find(R"("count":2)"), std::string::npos) << logged;
  EXPECT_NE(logged.find(R"("kind":"unsafeFileNamesSkipped")"), std::string::npos) << logged;
  EXPECT_EQ(DiagnosticEvent::fromJson(events[0].toJson()), events[0]);

  // A session without such names leaves no event.
  counting.discardSession(sealedSession(manifestOf({Role::microphone}, 1), {0.25f}));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(SessionServiceTest, RequestsNeedAStoredSessionWithItsManifest) {
  const auto bare = makeSession();
  const auto gone = sealedSession(manifestOf({Role::microphone}, 1), {0.25f});
  records->deleteSession(gone, Date{9000});
  for (const auto& session : {bare, gone}) {
    EXPECT_TRUE(throwsError([&] { service.makeRequest(session, {}, {}); },
                            AppServicesError(AppServicesError::Case::sessionNotFound)));
    EXPECT_FALSE(fs::exists(paths.scratchFolder(session)));
  }
}

TEST_F(SessionServiceTest, ARequestCarriesTheSessionTheCallerAndTheSound) {
  const auto manifest = manifestOf({Role::microphone}, 2);
  writeSegments(manifest, {0.25f});
  const auto session = service.createSession(details(4), manifest, recording).id;

  JobOptions options;
  options.prompt = "Dana, Ari";
  options.terms = {"EMDR"};
  options.sharesAudioAtSpeechCuts = true;
  LanguagePacks::LanguagePack pack;
  pack.id = "en-small";
  const auto request = service.makeRequest(session, pack, options);
  EXPECT_EQ(request.mode, TolvaCore::RecordingMode::session);
  EXPECT_EQ(request.sessionType, TolvaCore::SessionType::couple);
  EXPECT_EQ(request.language, TolvaCore::LanguageCode("en"));
  EXPECT_EQ(request.declaredParticipants, 4);
  EXPECT_EQ(request.pack.id, "en-small");
  EXPECT_EQ(request.manifest, manifest);
  EXPECT_EQ(request.master->frameCount(), 96'000);
  EXPECT_TRUE(request.trackMasters.empty());
  EXPECT_EQ(request.workingCopyURL, paths.scratchFolder(session) / "working.caf");
  EXPECT_EQ(request.prompt, "Dana, Ari");
  EXPECT_EQ(request.terms, std::vector<std::string>{"EMDR"});
  EXPECT_TRUE(request.sharesAudioAtSpeechCuts);
  EXPECT_FALSE(request.chainsPreviousText);

  options.participants = 2;
  EXPECT_EQ(service.makeRequest(session, pack, options).declaredParticipants, 2);
}

TEST_F(SessionServiceTest, ATwoTrackRequestHasOneSourcePerTrackAndTheMixAsMaster) {
  const auto session = sealedSession(manifestOf({Role::system, Role::microphone}, 1), {0.25f, 0.5f});
  const auto request = service.makeRequest(session, {}, {});
  ASSERT_EQ(request.trackMasters.size(), 2u);
  EXPECT_FLOAT_EQ(request.trackMasters.at(Role::microphone)->readFrames(10, 11).at(0), 0.5f);
  EXPECT_FLOAT_EQ(request.master->readFrames(10, 11).at(0), 0.75f);
}

TEST_F(SessionServiceTest, FinishingAJobClearsScratchAndCountsOnlyFailures) {
  const auto session = sealedSession(manifestOf({Role::microphone}, 1), {0.25f});
  for (bool failed : {false, true}) {
    audio.openRecording(session);
    service.finishJob(session, failed);
    EXPECT_FALSE(fs::exists(paths.scratchFolder(session)));
  }
  EXPECT_EQ(records->session(session)->failedAttempts, 1);
  service.finishJob(Uuid::random(), true);
}

TEST_F(SessionServiceTest, DivisionsBeginAndUndoWithTheParticipantCount) {
  const auto session = sealedSession(manifestOf({Role::microphone}, 1), {0.25f});
  records->saveMachineTranscript({{}, "en", "tiny", 2, Date{7000}}, session);
  service.beginDivision(session, 5);
  EXPECT_EQ(records->session(session)->declaredParticipants, 5);
  EXPECT_EQ(records->divisionUndoSessions(), std::vector<Uuid>{session});
  service.undoDivision(session);
  EXPECT_EQ(records->session(session)->declaredParticipants, std::nullopt);
  EXPECT_TRUE(records->divisionUndoSessions().empty());
  service.undoDivision(session);
}

TEST_F(SessionServiceTest, UnfinishedDivisionsAreUndoneExceptThoseKept) {
  std::vector<Uuid> begun;
  for (int i = 0; i < 3; ++i) {
    begun.push_back(sealedSession(manifestOf({Role::microphone}, 1), {0.25f}));
    records->saveMachineTranscript({{}, "en", "tiny", 2, Date{7000}}, begun.back());
    service.beginDivision(begun.back(), 3);
  }
  const std::set<Uuid> all(begun.begin(), begun.end());
  service.undoUnfinishedDivisions(all);
  EXPECT_EQ(records->divisionUndoSessions().size(), 3u);

  service.undoUnfinishedDivisions({begun[1]});
  EXPECT_EQ(records->divisionUndoSessions(), std::vector<Uuid>{begun[1]});

  // A locked vault fails every undo; nothing is reported.
  vault->lock();
  service.undoUnfinishedDivisions({});
  EXPECT_EQ(records->divisionUndoSessions(), std::vector<Uuid>{begun[1]});
}

TEST_F(SessionServiceTest, DiscardingTakesTheRowAndEveryFile) {
  const auto session = sealedSession(manifestOf({Role::microphone}, 1), {0.25f});
  audio.openRecording(session);
  service.discardSession(session);
  EXPECT_EQ(records->session(session), std::nullopt);
  EXPECT_FALSE(fs::exists(paths.audioFolder(session)));
  EXPECT_FALSE(fs::exists(paths.scratchFolder(session)));
}

}  // namespace
}  // namespace tolva::AppServices::Testing
