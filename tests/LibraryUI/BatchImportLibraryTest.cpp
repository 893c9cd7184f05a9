// Real files made with espeak-ng, sox and ffmpeg, read and imported through
// the batch import model into a real library: a record store file, a vault
// and sealed sound under a temporary folder.
#include "AppServices/SessionService.hpp"
#include "GuiApplication.hpp"
#include "LibraryUI/Importing/SessionImporter.hpp"
#include "LibraryUI/Quick/BatchImportModel.hpp"
#include "Records/RecordsStore.hpp"
#include "Support/FixtureCommand.hpp"
#include "Support/TempFolder.hpp"
#include "Vault/InMemoryKeyStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace tolva::LibraryUI::Testing {
namespace {

namespace fs = std::filesystem;
using Format = BatchImportFile::Format;

// Every importable kind (MPEG-4 audio, MP3, WAVE, CAF, AAC, AIFF, FLAC and the
// two movie kinds, one of them a level down), a cut-off file, a file under a
// second, an Ogg Vorbis file (a kind the importer refuses), and hidden files
// that a folder's expansion leaves out.
void makeFiles(const fs::path& f) {
  const auto at = [&](const std::string& name) { return (f / name).string(); };
  fs::create_directories(f / "more");
  fs::create_directories(f / ".cache");
  runFixtureCommand("espeak-ng -v en -w " + at("spoken.raw.wav") + " 'Several files arrive at once and each one becomes a session.'");
  runFixtureCommand("sox " + at("spoken.raw.wav") + " -b 16 " + at("speech.wav") + " rate 44100 pad 0 0.5");
  fs::remove(f / "spoken.raw.wav");
  runFixtureCommand("sox " + at("speech.wav") + " " + at("speech.aiff"));
  runFixtureCommand("sox " + at("speech.wav") + " " + at("more/speech.flac"));
  runFixtureCommand("sox " + at("speech.wav") + " " + at("short.wav") + " trim 0 0.4");
  const auto out = [&](const std::string& options, const std::string& name) { return " " + options + " " + at(name); };
  runFixtureCommand("ffmpeg -nostdin -loglevel error -y -i " + at("speech.wav") +
                    " -f lavfi -i testsrc=size=64x48:rate=10:duration=3" +
                    out("-map 0:a -c:a aac -b:a 64k", "speech.m4a") + out("-map 0:a -c:a libmp3lame -b:a 64k", "speech.mp3") +
                    out("-map 0:a -c:a alac", "speech.caf") + out("-map 0:a -c:a aac -b:a 64k -f adts", "speech.aac") +
                    out("-map 0:a -c:a libvorbis", "speech.ogg") +
                    out("-map 1:v -map 0:a -c:v mpeg4 -c:a aac -b:a 64k -shortest", "movie.mp4") +
                    out("-map 1:v -map 0:a -c:v mpeg4 -c:a alac -shortest", "more/movie.mov"));
  std::ifstream in(f / "speech.m4a", std::ios::binary);
  const std::string m4a((std::istreambuf_iterator<char>(in)), {});
  std::ofstream(f / "broken.m4a", std::ios::binary) << m4a.substr(0, m4a.size() / 2);
  fs::copy_file(f / "speech.wav", f / "changed.wav");
  fs::copy_file(f / "speech.wav", f / ".hidden.wav");
  fs::copy_file(f / "speech.wav", f / ".cache/cached.wav");
}

class BatchImportLibraryTest : public testing::Test {
 protected:
  TempFolder temp;
  fs::path chosen = temp.path() / "chosen";
  AppServices::AppPaths paths{temp.path() / "Tolva"};
  std::shared_ptr<Vault::Vault> vault = [] {
    auto v = std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
    v->createMasterKey();
    return v;
  }();
  std::shared_ptr<Records::RecordsStore> records;
  AppServices::SessionService sessions = [this] {
    paths.createFolders();
    records = std::make_shared<Records::RecordsStore>(paths.records(), vault);
    return AppServices::SessionService(records, AppServices::AudioStore(records, vault, paths), paths);
  }();
  Records::Folder group = records->createFolder(TolvaCore::FolderKind::group, "", "Team", "en", {}, std::nullopt, "",
                                                TolvaCore::Uuid::random(), TolvaCore::Date{1000});

  void SetUp() override {
    ensureGuiApplication();
    makeFiles(chosen);
  }

  std::unique_ptr<BatchImportModel> model() {
    BatchImport batch({}, {TolvaCore::RecordingMode::conversation, "en"},
                      {{group.id, group.name, group.kind, std::nullopt}}, group.id, true);
    return std::make_unique<BatchImportModel>(std::move(batch), std::vector<TolvaCore::LanguageCode>{"en"}, 10.0,
                                              DeviceCapacity::DeviceKind::mac,
                                              std::make_shared<SessionImporter>(sessions));
  }

  std::map<std::string, Format> formats(const BatchImportModel& m) {
    std::map<std::string, Format> byName;
    for (const auto& row : m.batch().rows) byName[row.file.fileName()] = row.file.format;
    return byName;
  }

  // Nothing half made: every stored session has its sealed sound, no sound
  // or scratch folder is left without a session, and no copy in scratch.
  void expectOnlyWholeSessions() {
    std::set<std::string> stored;
    for (const auto& session : records->sessions(group.id)) {
      stored.insert(session.id.text());
      EXPECT_EQ(records->listStoredFiles(session.id).size(), 1u) << session.title;
      EXPECT_FALSE(fs::is_empty(paths.audioFolder(session.id))) << session.title;
    }
    for (const auto& folder : {paths.audio(), paths.scratch()})
      for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_TRUE(stored.count(entry.path().filename().string())) << entry.path();
    for (const auto& entry : fs::recursive_directory_iterator(paths.scratch()))
      EXPECT_FALSE(entry.is_regular_file()) << entry.path();
  }
};

TEST_F(BatchImportLibraryTest, GoodFilesBecomeSessionsAndBadOnesAreReportedByName) {
  auto m = model();
  m->addFiles({QString::fromStdString(chosen.string())});
  ASSERT_TRUE(runEventsUntil([&] { return !m->batch().rows.empty(); }));

  const std::map<std::string, Format> expected{
      {"broken.m4a", Format::unsupported}, {"changed.wav", Format::audio}, {"movie.mov", Format::movie},
      {"movie.mp4", Format::movie},         {"short.wav", Format::unsupported}, {"speech.aac", Format::audio},
      {"speech.aiff", Format::audio},       {"speech.caf", Format::audio},  {"speech.flac", Format::audio},
      {"speech.m4a", Format::audio},        {"speech.mp3", Format::audio},  {"speech.ogg", Format::unsupported},
      {"speech.wav", Format::audio},
  };
  EXPECT_EQ(formats(*m), expected);
  EXPECT_EQ(m->title(), "Import 10 recordings");
  for (const auto& row : m->batch().importableRows()) {
    ASSERT_TRUE(row.file.durationSeconds) << row.file.fileName();
    EXPECT_GT(*row.file.durationSeconds, 1.0) << row.file.fileName();
    EXPECT_EQ(row.mode, TolvaCore::RecordingMode::meeting);
  }
  // Each refused file says why.
  std::map<QString, QString> notes;
  for (const auto& row : m->rows()) notes[row.toMap()["fileName"].toString()] = row.toMap()["note"].toString();
  EXPECT_EQ(notes["movie.mov"], "Video: only the sound is imported");
  EXPECT_EQ(notes["short.wav"], "The sound is shorter than one second.");
  EXPECT_EQ(notes["broken.m4a"], "The file could not be read. It may be damaged.");
  EXPECT_EQ(notes["speech.ogg"], "OGG files are not supported");

  // The file changes between the reading and the import: the import refuses it.
  std::ofstream(chosen / "changed.wav", std::ios::trunc) << "no longer sound";

  m->importAndTranscribe();
  EXPECT_EQ(m->phase(), "importing");
  ASSERT_TRUE(runEventsUntil([&] { return m->phase() == "finished"; }));

  ASSERT_EQ(m->run().failures().size(), 1u);
  EXPECT_EQ(m->run().failures()[0].fileName, "changed.wav");
  EXPECT_EQ(m->run().failures()[0].reason, "The file could not be read. It may be damaged.");
  EXPECT_EQ(m->resultText(), "9 recordings were imported.");
  EXPECT_EQ(m->progress(), 1.0);

  std::multiset<std::string> titles;
  for (const auto& session : records->sessions(group.id)) {
    titles.insert(session.title);
    EXPECT_EQ(session.mode, TolvaCore::RecordingMode::meeting);
    EXPECT_EQ(session.declaredParticipants, std::nullopt);
    EXPECT_GT(session.durationSeconds, 1.0) << session.title;
  }
  EXPECT_EQ(titles, (std::multiset<std::string>{"movie", "movie", "speech", "speech", "speech", "speech", "speech",
                                                "speech", "speech"}));
  expectOnlyWholeSessions();
  EXPECT_TRUE(fs::exists(chosen / "speech.wav"));  // the originals stay
}

TEST_F(BatchImportLibraryTest, StoppingFinishesTheFileInHandAndStartsNoOther) {
  auto m = model();
  m->addFiles({QString::fromStdString((chosen / "speech.wav").string()),
               QString::fromStdString((chosen / "speech.flac").string()),  // missing: stays unsupported
               QString::fromStdString((chosen / "more").string()), QString::fromStdString((chosen / "speech.m4a").string())});
  ASSERT_TRUE(runEventsUntil([&] { return !m->batch().rows.empty(); }));
  ASSERT_EQ(m->batch().importableRows().size(), 4u);

  m->importAndTranscribe();
  m->stopImport();
  ASSERT_TRUE(runEventsUntil([&] { return m->phase() == "finished"; }));
  EXPECT_TRUE(m->run().wasCancelled());
  EXPECT_EQ(m->run().imported().size(), 1u);
  EXPECT_EQ(records->sessions(group.id).size(), 1u);
  EXPECT_EQ(m->resultText(), "Import stopped. 1 recordings were imported.");
  expectOnlyWholeSessions();

  // A finished batch is settled: importing again makes nothing more.
  m->importAndTranscribe();
  EXPECT_EQ(m->phase(), "finished");
  EXPECT_EQ(records->sessions(group.id).size(), 1u);
}

}  // namespace
}  // namespace tolva::LibraryUI::Testing
