#include "LanguagePacks/PackCatalog.hpp"
#include "LanguagesUI/PackRows.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::LanguagesUI;
using LanguagePacks::PackState;
namespace Catalog = LanguagePacks::PackCatalog;

TEST(PackOffer, OffersTheLanguagesOwnPackOnlyWhenItCanBeDownloaded) {
  const auto announcedHebrew = Catalog::makeHebrew(std::nullopt);  // not yet available
  const std::vector<LanguagePack> announced{announcedHebrew, Catalog::multilingual()};
  struct Case {
    const char* language;
    std::vector<LanguagePack> packs;
    std::string pack;
    std::optional<std::string> awaited;
  };
  for (const auto& c : {Case{"en", Catalog::all(), Catalog::multilingual().id, std::nullopt},
                        Case{"he", Catalog::all(), Catalog::hebrew().id, std::nullopt},
                        Case{"he", announced, Catalog::multilingual().id, announcedHebrew.id}}) {
    const auto offer = PackOffer::of(LanguageCode(c.language), c.packs);
    EXPECT_EQ(offer.language.rawValue, c.language);
    EXPECT_EQ(offer.pack.id, c.pack) << c.language;
    EXPECT_EQ(offer.awaitedPack ? std::optional(offer.awaitedPack->id) : std::nullopt, c.awaited) << c.language;
    EXPECT_EQ(offer.isLanguageSpecific(), c.pack == Catalog::hebrew().id);
  }
}

TEST(PackRowStatus, FollowsTheLibraryState) {
  using S = PackRowStatus;
  EXPECT_EQ(S::of({PackState::NotInstalled{}}, std::nullopt), S{S::Available{std::nullopt}});
  EXPECT_EQ(S::of({PackState::NotInstalled{}}, 5), S{S::Available{5}});
  EXPECT_EQ(S::of({PackState::Downloading{0.4}}, 900), (S{S::Downloading{{0.4, 900, std::nullopt}}}));
  EXPECT_EQ(S::of({PackState::NeedsPreparation{}}, 5), S{S::NeedsPreparation{}});
  EXPECT_EQ(S::of({PackState::Ready{}}, 5), S{S::Installed{}});
  EXPECT_EQ(S::of({PackState::Unavailable{}}, 5), S{S::Unavailable{}});
}

TEST(PackRowStatus, TellsWhatIsOnTheDeviceAndWhatIsWorking) {
  using S = PackRowStatus;
  struct Case {
    S status;
    bool onDevice;
    bool working;
  };
  const SettingsUI::PackDownloadProgress progress{0.5, 10, std::nullopt};
  for (const auto& [status, onDevice, working] :
       {Case{{S::Available{}}, false, false}, Case{{S::Downloading{progress}}, false, true},
        Case{{S::Paused{progress}}, false, false}, Case{{S::DownloadFailed{SettingsUI::DownloadStop::failed}}, false, false},
        Case{{S::NeedsPreparation{}}, true, false}, Case{{S::Preparing{0.2}}, true, true},
        Case{{S::PreparationFailed{}}, true, false}, Case{{S::Installed{}}, true, false},
        Case{{S::Unavailable{}}, false, false}}) {
    EXPECT_EQ(status.isOnDevice(), onDevice) << status.value.index();
    EXPECT_EQ(status.isWorking(), working) << status.value.index();
  }
}

TEST(LanguageRow, IsIdentifiedByItsLanguageButComparedWhole) {
  const auto offer = PackOffer::of("de", Catalog::all());
  const LanguageRow available{offer, {PackRowStatus::Available{}}, std::nullopt};
  const LanguageRow installed{offer, {PackRowStatus::Installed{}}, std::nullopt};
  EXPECT_EQ(available.id(), "de");
  EXPECT_EQ(available.id(), installed.id());
  EXPECT_NE(available, installed);
}

TEST(SuggestedLanguage, PrefersTheLocalesLanguageThenEnglishThenTheFirstOffered) {
  const std::vector<LanguageCode> offered = Catalog::offeredLanguages();
  const std::vector<LanguageCode> hebrewArabic{"he", "ar"};
  struct Case {
    std::optional<std::string> identifier;
    std::vector<LanguageCode> offered;
    const char* expected;
  };
  for (const auto& c : {Case{"he-IL", offered, "he"}, Case{"he_IL", offered, "he"}, Case{"de", offered, "de"},
                        Case{"pt-BR", offered, "en"}, Case{std::nullopt, offered, "en"},
                        Case{"pt-BR", hebrewArabic, "he"}, Case{std::nullopt, {}, "en"}}) {
    EXPECT_EQ(suggestedLanguage(c.identifier, c.offered).rawValue, c.expected) << c.identifier.value_or("none");
  }
}
