#include "TouchLibrary/ImportForm.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchLibrary;
using Modes::SpeakerCount;
using TolvaCore::Date;
using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;
using TolvaCore::SessionType;
using TolvaCore::Uuid;

namespace {

const Date now{800'000'000};
FolderRef folder(FolderKind kind) { return {Uuid::random(), kind, "F", ""}; }
ImportForm formIn(FolderKind kind) { return ImportForm(folder(kind), now, false, SessionType::couple); }

}  // namespace

TEST(ImportFormTest, TheFilesDateUnlessLaterThanNow) {
  const struct {
    std::optional<Date> fileDate;
    Date date;
    bool fromFile;
  } cases[] = {{now, now, true}, {now.advanced(-60), now.advanced(-60), true}, {now.advanced(1), now, false}, {std::nullopt, now, false}};
  for (const auto& c : cases) {
    const auto form = ImportForm::forFile({"a.m4a", 60, {}, c.fileDate}, std::nullopt, SessionType::individual, now);
    EXPECT_EQ(form.date, c.date);
    EXPECT_EQ(form.isDateFromFile, c.fromFile);
  }
}

TEST(ImportFormTest, ProblemsStopTheRequest) {
  ImportForm noFolder(std::nullopt, now.advanced(5), false, SessionType::individual);
  EXPECT_EQ(noFolder.problem(now), ImportProblem::noFolder);
  EXPECT_EQ(noFolder.request(now), std::nullopt);
  auto form = formIn(FolderKind::patient);
  EXPECT_EQ(form.problem(now), std::nullopt);
  form.date = now.advanced(1);
  EXPECT_EQ(form.problem(now), ImportProblem::dateInFuture);
  EXPECT_EQ(form.request(now), std::nullopt);
}

TEST(ImportFormTest, RequestFollowsTheFolderAndTheAnswers) {
  struct Expected {
    RecordingMode mode;
    std::optional<SessionType> sessionType;
    bool clinical;
    std::optional<std::int64_t> participants;
  };
  const auto answered = [](FolderKind kind, auto answer) {
    auto form = formIn(kind);
    form.discussesPatients = true;
    form.speakers = SpeakerCount::known(20);
    answer(form);
    return form;
  };
  const auto none = [](ImportForm&) {};
  const struct {
    const char* what;
    ImportForm form;
    Expected expected;
  } cases[] = {
      {"patient: a session of the form's type", answered(FolderKind::patient, none), {RecordingMode::session, SessionType::couple, false, {}}},
      {"patient as conversation: no session type, 12 at most",
       answered(FolderKind::patient, [](ImportForm& f) { f.isConversation = true; }), {RecordingMode::conversation, {}, false, 12}},
      {"group: clinical when patients are discussed", answered(FolderKind::group, none), {RecordingMode::meeting, {}, true, {}}},
      {"course: never clinical", answered(FolderKind::course, none), {RecordingMode::lecture, {}, false, {}}},
      {"conversation of 0 declares 1",
       answered(FolderKind::group, [](ImportForm& f) { f.isConversation = true; f.speakers = SpeakerCount::known(0); }),
       {RecordingMode::conversation, {}, false, 1}},
      {"detect declares none",
       answered(FolderKind::course, [](ImportForm& f) { f.isConversation = true; f.speakers = SpeakerCount::detect(); }),
       {RecordingMode::conversation, {}, false, {}}},
      {"plain folder lecture: no participants",
       answered(FolderKind::general, [](ImportForm& f) { f.setPlainFolderMode(RecordingMode::lecture); }),
       {RecordingMode::lecture, {}, false, {}}},
      {"fresh plain folder form: a conversation of 2", formIn(FolderKind::general), {RecordingMode::conversation, {}, false, 2}},
  };
  for (const auto& c : cases) {
    const auto request = c.form.request(now);
    ASSERT_TRUE(request) << c.what;
    EXPECT_EQ(request->mode, c.expected.mode) << c.what;
    EXPECT_EQ(request->sessionType, c.expected.sessionType) << c.what;
    EXPECT_EQ(request->isClinicalMaterial, c.expected.clinical) << c.what;
    EXPECT_EQ(request->declaredParticipants, c.expected.participants) << c.what;
    EXPECT_EQ(request->folder, *c.form.folder()) << c.what;
    EXPECT_EQ(request->date, now) << c.what;
  }
}

TEST(ImportFormTest, ChoosingAFolderResetsTheTypeAnswers) {
  auto form = formIn(FolderKind::general);
  EXPECT_FALSE(form.isConversation);
  form.setPlainFolderMode(RecordingMode::meeting);
  form.choose(folder(FolderKind::general));
  EXPECT_EQ(form.plainFolderMode(), RecordingMode::conversation);
  EXPECT_TRUE(form.isConversation);
  // Already a conversation: a patient folder keeps the answer.
  form.choose(folder(FolderKind::patient));
  EXPECT_TRUE(form.isConversation);

  form.setPlainFolderMode(RecordingMode::meeting);
  form.choose(folder(FolderKind::patient));
  EXPECT_EQ(form.plainFolderMode(), RecordingMode::conversation);
  EXPECT_FALSE(form.isConversation);
}
