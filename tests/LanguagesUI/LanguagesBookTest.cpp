#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagesUI/LanguagesBook.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::LanguagesUI;
namespace Catalog = LanguagePacks::PackCatalog;
using LanguagePacks::PackState;
using S = PackRowStatus;
using SettingsUI::DownloadStop;
using SettingsUI::PackDownloadProgress;
using After = LanguagesBook::AfterDownload;

namespace {

const std::optional<SettingsUI::PackDownloadFailure> success;
const SettingsUI::PackDownloadFailure cancelled = DownloadStop::cancelled;

// Hebrew with its own pack, and three languages on the multilingual pack.
class Book : public testing::Test {
 protected:
  LanguagesBook book{{"he", "en", "fr", "de"}, Catalog::all()};
  const LanguagePack& hebrew = Catalog::hebrew();
  const LanguagePack& shared = Catalog::multilingual();

  S statusOf(const char* language) {
    for (const auto& row : book.rows())
      if (row.id() == language) return row.status;
    ADD_FAILURE() << language;
    return {};
  }
  void readAll(PackState hebrewState, PackState sharedState) {
    book.read(hebrew, 1'100, hebrewState, DeviceCapacity::PackSpeed{12, true});
    book.read(shared, 1'640, sharedState, DeviceCapacity::PackSpeed{30, false});
  }
};

}  // namespace

TEST_F(Book, BeforeAnyReadingDownloadablePacksAreAvailableWithoutASize) {
  LanguagesBook announced{{"he", "en"}, {Catalog::makeHebrew(std::nullopt), Catalog::multilingual()}};
  const auto rows = announced.rows();
  EXPECT_EQ(rows[0].offer.pack.id, shared.id);  // Hebrew waits for its own pack
  EXPECT_EQ(rows[0].status, S{S::Available{}});
  EXPECT_EQ(statusOf("he"), S{S::Available{}});
  LanguagesBook unavailable{{"he"}, {Catalog::makeHebrew(std::nullopt)}};
  // The catalogue without a multilingual pack still offers the built-in one.
  EXPECT_EQ(unavailable.rows()[0].offer.pack.id, shared.id);
}

TEST_F(Book, ASharedPackIsReadOnceAndShowsOnEveryRowItServes) {
  const auto packs = book.offeredPacks();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0].id, hebrew.id);
  EXPECT_EQ(packs[1].id, shared.id);
  readAll({PackState::NotInstalled{}}, {PackState::Ready{}});
  EXPECT_EQ(statusOf("he"), S{S::Available{1'100}});
  for (const char* language : {"en", "fr", "de"}) EXPECT_EQ(statusOf(language), S{S::Installed{}});
  EXPECT_EQ(book.rows()[1].speed, (DeviceCapacity::PackSpeed{30, false}));
  EXPECT_EQ(book.rows()[0].speed, std::nullopt);  // speeds only for ready packs
  EXPECT_EQ(book.installedLanguages(), (std::vector<LanguageCode>{"en", "fr", "de"}));
  ASSERT_EQ(book.packsOnDevice().size(), 1u);
  EXPECT_EQ(book.languagesUsing(shared), (std::vector<LanguageCode>{"en", "fr", "de"}));
}

TEST_F(Book, TheRowThatStartsASharedDownloadBecomesItsInitiatorForGood) {
  EXPECT_EQ(book.initiator(shared), LanguageCode("en"));
  ASSERT_TRUE(book.startDownload(shared, LanguageCode("de")));
  EXPECT_EQ(book.initiator(shared), LanguageCode("de"));
  EXPECT_EQ(book.downloadEnded(shared, cancelled), After::discardUnfinished);
  book.discarded(shared, 1'640);
  EXPECT_EQ(statusOf("fr"), S{S::Available{1'640}});
  book.settle(shared);
  EXPECT_EQ(book.initiator(shared), LanguageCode("de"));
}

TEST_F(Book, DownloadStartsOnlyFromAvailableFailedOrPausedAndWithoutATask) {
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});
  ASSERT_TRUE(book.startDownload(shared, LanguageCode("en")));
  EXPECT_EQ(statusOf("en"), (S{S::Downloading{{0, 1'640, std::nullopt}}}));
  EXPECT_FALSE(book.startDownload(shared, LanguageCode("fr")));  // a task runs
  EXPECT_EQ(book.initiator(shared), LanguageCode("en"));

  struct Case {
    PackState state;
    bool starts;
  };
  for (const auto& [state, starts] : {Case{{PackState::Downloading{0.2}}, false}, Case{{PackState::NeedsPreparation{}}, false},
                                      Case{{PackState::Ready{}}, false}, Case{{PackState::Unavailable{}}, false},
                                      Case{{PackState::NotInstalled{}}, true}}) {
    LanguagesBook fresh{{"he"}, Catalog::all()};
    fresh.read(hebrew, 10, state, std::nullopt);
    EXPECT_EQ(fresh.startDownload(hebrew, LanguageCode("he")), starts) << state.value.index();
  }
  LanguagesBook preparing{{"he"}, Catalog::all()};
  preparing.read(hebrew, 10, {PackState::NeedsPreparation{}}, std::nullopt);
  ASSERT_TRUE(preparing.startPreparation(hebrew, "he"));
  EXPECT_FALSE(preparing.startDownload(hebrew, LanguageCode("he")));
}

TEST_F(Book, ProgressNeverGoesBackButTakesTheNewPaceAndTotal) {
  ASSERT_TRUE(book.startDownload(hebrew, LanguageCode("he")));
  const SettingsUI::DownloadPace pace{1'000, 20.0};
  book.progressed(hebrew, {0.35, 100, std::nullopt});
  book.progressed(hebrew, {0.3, 200, pace});
  EXPECT_EQ(statusOf("he"), (S{S::Downloading{{0.35, 200, pace}}}));
}

TEST_F(Book, PauseKeepsTheFractionAndResumesFromIt) {
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});
  ASSERT_TRUE(book.startDownload(hebrew, LanguageCode("he")));
  book.progressed(hebrew, {0.4, 1'100, SettingsUI::DownloadPace{5, 1.0}});
  EXPECT_FALSE(book.pause(hebrew, false));  // the download cannot pause: it goes on
  ASSERT_TRUE(book.pause(hebrew, true));
  EXPECT_EQ(book.cancel(hebrew), LanguagesBook::CancelStep::nothing);  // the pause came first
  EXPECT_EQ(book.downloadEnded(hebrew, cancelled), After::settle);
  book.settle(hebrew);
  EXPECT_EQ(statusOf("he"), (S{S::Paused{{0.4, 1'100, std::nullopt}}}));
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});  // a later refresh keeps it
  EXPECT_EQ(statusOf("he"), (S{S::Paused{{0.4, 1'100, std::nullopt}}}));

  ASSERT_TRUE(book.startDownload(hebrew, LanguageCode("he")));
  EXPECT_EQ(statusOf("he"), (S{S::Downloading{{0.4, 1'100, std::nullopt}}}));
}

TEST_F(Book, CancelThrowsTheDataAwayAndAPausedOneAtOnce) {
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});
  ASSERT_TRUE(book.startDownload(hebrew, LanguageCode("he")));
  EXPECT_EQ(book.cancel(hebrew), LanguagesBook::CancelStep::stopTask);
  EXPECT_EQ(book.cancel(hebrew), LanguagesBook::CancelStep::nothing);
  EXPECT_EQ(book.downloadEnded(hebrew, cancelled), After::discardUnfinished);
  book.discarded(hebrew, 1'100);
  book.settle(hebrew);
  EXPECT_EQ(statusOf("he"), S{S::Available{1'100}});

  // A paused download: available at once, and a task discards it.
  ASSERT_TRUE(book.readUnfinished(hebrew, {false, 0.3}) == false);
  EXPECT_EQ(statusOf("he"), (S{S::Paused{{0.3, 1'100, std::nullopt}}}));
  EXPECT_EQ(book.cancel(hebrew), LanguagesBook::CancelStep::discardPaused);
  EXPECT_EQ(statusOf("he"), S{S::Available{1'100}});
  EXPECT_FALSE(book.startDownload(hebrew, LanguageCode("he")));  // the discarding still runs
  EXPECT_EQ(book.cancel(hebrew), LanguagesBook::CancelStep::nothing);
}

TEST_F(Book, AFailureStaysOnTheRowUntilTheNextDownload) {
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});
  ASSERT_TRUE(book.startDownload(hebrew, LanguageCode("he")));
  const SettingsUI::PackDownloadFailure space = SettingsUI::NotEnoughSpace{3'000, 20};
  EXPECT_EQ(book.downloadEnded(hebrew, space), After::settle);
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});
  book.settle(hebrew);
  EXPECT_EQ(statusOf("he"), S{S::DownloadFailed{space}});
  ASSERT_TRUE(book.startDownload(hebrew, LanguageCode("he")));
  EXPECT_EQ(statusOf("he"), (S{S::Downloading{{0, 1'100, std::nullopt}}}));
}

TEST_F(Book, ACompletedDownloadIsPreparedAndEndsAsTheLibrarySays) {
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});
  ASSERT_TRUE(book.startDownload(hebrew, LanguageCode("he")));
  EXPECT_EQ(book.downloadEnded(hebrew, success), After::prepare);
  book.preparationBegan(hebrew);
  EXPECT_EQ(statusOf("he"), S{S::Preparing{}});
  book.preparationProgressed(hebrew, -0.2);
  EXPECT_EQ(statusOf("he"), S{S::Preparing{0.0}});
  book.preparationProgressed(hebrew, 1.3);
  EXPECT_EQ(statusOf("he"), S{S::Preparing{1.0}});
  readAll({PackState::Ready{}}, {PackState::NotInstalled{}});
  EXPECT_EQ(statusOf("he"), S{S::Preparing{1.0}});  // the task's own status wins until it settles
  book.settle(hebrew);
  EXPECT_EQ(statusOf("he"), S{S::Installed{}});
}

TEST_F(Book, AFailedPreparationCanBeStartedAgain) {
  readAll({PackState::NeedsPreparation{}}, {PackState::NotInstalled{}});
  EXPECT_FALSE(book.startPreparation(shared, "en"));  // not downloaded
  ASSERT_TRUE(book.startPreparation(hebrew, "he"));
  EXPECT_FALSE(book.startPreparation(hebrew, "he"));
  book.preparationFailed(hebrew);
  readAll({PackState::NeedsPreparation{}}, {PackState::NotInstalled{}});
  book.settle(hebrew);
  EXPECT_EQ(statusOf("he"), S{S::PreparationFailed{}});
  EXPECT_EQ(book.packsOnDevice().size(), 1u);
  ASSERT_TRUE(book.startPreparation(hebrew, "he"));
  EXPECT_EQ(statusOf("he"), S{S::Preparing{}});
}

TEST_F(Book, AnUnfinishedDownloadShowsPausedOrRunsAgain) {
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});
  EXPECT_TRUE(book.wantsUnfinished(shared, {PackState::NotInstalled{}}));
  EXPECT_FALSE(book.wantsUnfinished(shared, {PackState::Ready{}}));
  ASSERT_TRUE(book.startDownload(shared, LanguageCode("fr")));
  EXPECT_EQ(book.downloadEnded(shared, cancelled), After::discardUnfinished);
  book.discarded(shared, 1'640);
  book.settle(shared);
  // Still running elsewhere: the caller resumes it without a language, so the initiator stays.
  EXPECT_TRUE(book.readUnfinished(shared, {true, 0.6}));
  ASSERT_TRUE(book.startDownload(shared, std::nullopt));
  EXPECT_EQ(statusOf("en"), (S{S::Downloading{{0.6, 1'640, std::nullopt}}}));
  EXPECT_EQ(book.initiator(shared), LanguageCode("fr"));
  EXPECT_FALSE(book.wantsUnfinished(shared, {PackState::NotInstalled{}}));  // a task runs
  EXPECT_FALSE(book.readUnfinished(shared, {true, 0.1}));
}

TEST_F(Book, ALibraryDownloadWithoutATaskOnlyRecordsTheStop) {
  readAll({PackState::Downloading{0.5}}, {PackState::NotInstalled{}});
  EXPECT_EQ(statusOf("he"), (S{S::Downloading{{0.5, 1'100, std::nullopt}}}));
  EXPECT_FALSE(book.pause(hebrew, true));  // recorded, but no task to stop
  EXPECT_FALSE(book.pause(hebrew, true));
  EXPECT_EQ(book.cancel(hebrew), LanguagesBook::CancelStep::nothing);
}

TEST_F(Book, RemovalWaitsForTasksAndClearsWhatTheModelSet) {
  readAll({PackState::NeedsPreparation{}}, {PackState::NotInstalled{}});
  ASSERT_TRUE(book.startPreparation(hebrew, "he"));
  EXPECT_FALSE(book.mayRemove(hebrew));
  book.preparationFailed(hebrew);
  book.settle(hebrew);
  ASSERT_TRUE(book.mayRemove(hebrew));
  book.removed(hebrew);
  EXPECT_EQ(statusOf("he"), S{S::NeedsPreparation{}});  // what the library last said
  readAll({PackState::NotInstalled{}}, {PackState::NotInstalled{}});
  EXPECT_EQ(statusOf("he"), S{S::Available{1'100}});
  EXPECT_EQ(book.initiator(hebrew), LanguageCode("he"));
}
