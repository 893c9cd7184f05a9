#include "LanguagePacks/PackCatalog.hpp"

#include <gtest/gtest.h>

using namespace tolva::LanguagePacks;
using tolva::TolvaCore::Json;
using tolva::TolvaCore::LanguageCode;

TEST(PackCatalogTest, ShippedPacksFieldByField) {
  const auto& base = PackCatalog::hostedBaseURL();
  ASSERT_TRUE(base.has_value());
  EXPECT_TRUE(base->starts_with("https://"));
  EXPECT_TRUE(base->ends_with("/tolva"));

  const LanguagePack hebrew{"he-dedicated-v1", LanguagePack::Kind::languageSpecific, LanguageCode("he"),
                            "tolva/hebrew-large-v3-turbo-v1", PackSource{PackSource::Hosted{*base, "hebrew-v1"}},
                            1'100'000'000, false, std::nullopt};
  const LanguagePack multilingual{"base-whisper-large-v3-turbo", LanguagePack::Kind::multilingualBase, std::nullopt,
                                  "openai/whisper-large-v3-turbo",
                                  PackSource{PackSource::Hosted{*base, "multilingual-v1"}}, 1'640'000'000, false,
                                  std::nullopt};
  EXPECT_EQ(PackCatalog::hebrew(), hebrew);
  EXPECT_EQ(PackCatalog::multilingual(), multilingual);
  EXPECT_EQ(PackCatalog::all(), (std::vector<LanguagePack>{hebrew, multilingual}));
  EXPECT_EQ(PackCatalog::offeredLanguages(),
            (std::vector<LanguageCode>{"he", "en", "ar", "ru", "fr", "es", "de"}));
  EXPECT_EQ(PackCatalog::sharedPackID, "shared-v1");
}

TEST(PackCatalogTest, WithoutAModelServerHebrewWaitsAndMultilingualComesFromTheHub) {
  const auto hebrew = PackCatalog::makeHebrew(std::nullopt);
  EXPECT_EQ(hebrew.source, PackSource{PackSource::NotYetAvailable{}});
  EXPECT_FALSE(hebrew.isDownloadable());
  EXPECT_EQ(hebrew.tokenizerRepository, std::nullopt);

  const auto multilingual = PackCatalog::makeMultilingual(std::nullopt);
  EXPECT_EQ(multilingual.source, (PackSource{PackSource::HuggingFace{"openai/whisper-large-v3-turbo", ""}}));
  EXPECT_TRUE(multilingual.isDownloadable());
  EXPECT_EQ(multilingual.tokenizerRepository, "openai/whisper-large-v3");
  EXPECT_EQ(multilingual.approximateBytes, 1'640'000'000);

  const std::vector<LanguagePack> unhosted{hebrew, multilingual};
  EXPECT_EQ(PackCatalog::installablePack("he", unhosted), PackCatalog::multilingual());
  EXPECT_EQ(PackCatalog::pack("he", unhosted), hebrew);
}

TEST(PackCatalogTest, ChoosesTheLanguagesPackOrTheBuiltInMultilingual) {
  EXPECT_EQ(PackCatalog::installablePack("he", PackCatalog::all()), PackCatalog::hebrew());
  EXPECT_EQ(PackCatalog::pack("he", PackCatalog::all()), PackCatalog::hebrew());
  for (const char* code : {"en", "ar", "ru", "fr", "es", "de", "HE", "he-IL", ""}) {
    EXPECT_EQ(PackCatalog::installablePack(code, PackCatalog::all()), PackCatalog::multilingual()) << code;
    EXPECT_EQ(PackCatalog::pack(code, PackCatalog::all()), PackCatalog::multilingual()) << code;
  }

  auto first = PackCatalog::makeHebrew("https://a.example/tolva");
  first.id = "he-first";
  auto second = PackCatalog::makeHebrew("https://b.example/tolva");
  second.id = "he-second";
  EXPECT_EQ(PackCatalog::installablePack("he", {first, second}).id, "he-first");

  auto waiting = PackCatalog::makeHebrew(std::nullopt);
  EXPECT_EQ(PackCatalog::installablePack("he", {waiting, second}).id, "he-second");
  EXPECT_EQ(PackCatalog::pack("he", {waiting, second}), waiting);

  auto otherBase = PackCatalog::makeMultilingual(std::nullopt);
  otherBase.id = "another-base";
  EXPECT_EQ(PackCatalog::installablePack("fr", {otherBase}), PackCatalog::multilingual());
  EXPECT_EQ(PackCatalog::pack("fr", {}), PackCatalog::multilingual());
}

TEST(LanguagePackTest, DecodingOptionsFollowThePack) {
  const auto options = PackCatalog::multilingual().decodingOptions("fr");
  EXPECT_EQ(options, (tolva::TolvaCore::DecodingOptions{"fr", true, false, true, std::nullopt, {}}));
  auto conditioning = PackCatalog::hebrew();
  conditioning.conditionOnPreviousText = true;
  EXPECT_TRUE(conditioning.decodingOptions("he").conditionOnPreviousText);
}

TEST(LanguagePackTest, JsonRoundTripsAndLeavesOutAbsentFields) {
  for (const auto& pack : {PackCatalog::hebrew(), PackCatalog::multilingual(), PackCatalog::makeHebrew(std::nullopt),
                           PackCatalog::makeMultilingual(std::nullopt)})
    EXPECT_EQ(LanguagePack::fromJson(pack.toJson()), pack) << pack.id;

  auto bare = PackCatalog::multilingual();
  bare.approximateBytes = std::nullopt;
  const Json json = bare.toJson();
  EXPECT_FALSE(json.contains("language"));
  EXPECT_FALSE(json.contains("approximateBytes"));
  EXPECT_FALSE(json.contains("tokenizerRepository"));
  EXPECT_EQ(json["kind"], "multilingualBase");
  EXPECT_EQ(PackCatalog::hebrew().toJson()["language"], "he");
  EXPECT_EQ(PackCatalog::makeMultilingual(std::nullopt).toJson()["source"],
            Json::parse(R"({"huggingFace":{"repository":"openai/whisper-large-v3-turbo","folder":""}})"));
  EXPECT_EQ(PackCatalog::makeHebrew(std::nullopt).toJson()["source"], Json::parse(R"({"notYetAvailable":{}})"));
}

TEST(LanguagePackTest, ReadingRefusesWhatIsNotAPack) {
  Json good = PackCatalog::hebrew().toJson();
  std::vector<Json> broken;
  for (const char* key : {"id", "kind", "modelID", "source", "conditionOnPreviousText"}) {
    Json missing = good;
    missing.erase(key);
    broken.push_back(missing);
  }
  Json wrongKind = good;
  wrongKind["kind"] = "dedicated";
  broken.push_back(wrongKind);
  Json wrongType = good;
  wrongType["approximateBytes"] = "big";
  broken.push_back(wrongType);
  for (const auto& json : broken)
    EXPECT_THROW(LanguagePack::fromJson(json), tolva::TolvaCore::DecodingError) << json.dump();
}

TEST(PackSourceTest, ExactlyOneCaseKey) {
  const char* broken[] = {
      R"({})",
      R"({"other":{}})",
      R"({"hosted":{"baseURL":"u","folder":"f"},"notYetAvailable":{}})",
      R"({"hosted":{"baseURL":"u"}})",
      R"({"huggingFace":{"repository":1,"folder":"f"}})",
  };
  for (const char* text : broken)
    EXPECT_THROW(PackSource::fromJson(Json::parse(text)), tolva::TolvaCore::DecodingError) << text;
  try {
    PackSource::fromJson(Json::parse(R"({"other":{}})"));
  } catch (const tolva::TolvaCore::DecodingError& error) {
    EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.");
  }
  EXPECT_EQ(PackSource::fromJson(Json::parse(R"({"other":1,"hosted":{"baseURL":"u","folder":"f"}})")),
            (PackSource{PackSource::Hosted{"u", "f"}}));
}
