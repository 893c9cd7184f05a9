#include "Platform/Http/UrlError.hpp"
#include "Recognition/RecognitionError.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "Support/LoopbackHttpServer.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/PrivateFiles.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tolva::Recognition {
namespace {

class ModelDownloadTest : public ::testing::Test {
 protected:
  ModelHub hub() {
    return ModelHub(server.url("/"), std::make_shared<HttpHubFetching>(Platform::HttpClient({.allowLoopbackHTTP = true})));
  }
  std::vector<std::string> requestedPaths() {
    std::vector<std::string> paths;
    for (const auto& request : server.requests()) paths.push_back(request.path);
    return paths;
  }
  TolvaCore::ProgressHandler progressInto(std::vector<double>& fractions) {
    return [&fractions](double fraction) { fractions.push_back(fraction); };
  }

  LoopbackHttpServer server;
  TempFolder folder;
};

TEST_F(ModelDownloadTest, FilesAlreadyThereAreNotFetchedAgain) {
  const auto into = folder.path() / "tokenizer";
  std::filesystem::create_directories(into);
  TolvaCore::writePrivateFileAtomically(into / "tokenizer.json", "{}");
  TolvaCore::writePrivateFileAtomically(into / "tokenizer_config.json", "{}");
  auto modelHub = hub();
  std::vector<double> fractions;
  WhisperRecognizer::fetchTokenizer(modelHub, "owner/repo", into, progressInto(fractions));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(fractions, (std::vector<double>{0.5, 1.0}));
}

TEST_F(ModelDownloadTest, OnlyTheMissingTokenizerFileIsFetched) {
  const auto into = folder.path() / "packs" / "tokenizer";
  std::filesystem::create_directories(into);
  TolvaCore::writePrivateFileAtomically(into / "tokenizer_config.json", "{}");
  auto modelHub = hub();
  std::vector<double> fractions;
  WhisperRecognizer::fetchTokenizer(modelHub, "owner/repo", into, progressInto(fractions));
  EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/owner/repo/resolve/main/tokenizer.json"}));
  EXPECT_EQ(fractions, (std::vector<double>{0.5, 1.0}));
  EXPECT_EQ(TolvaCore::readWholeFile(into / "tokenizer.json"), "ok");
  struct stat status{};
  ASSERT_EQ(::stat((into / "tokenizer.json").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(ModelDownloadTest, AnAnswerOtherThan200LeavesNothingBehind) {
  server.setStatus(404);
  const auto into = folder.path() / "tokenizer";
  auto modelHub = hub();
  std::vector<double> fractions;
  try {
    WhisperRecognizer::fetchTokenizer(modelHub, "owner/repo", into, progressInto(fractions));
    ADD_FAILURE() << "a 404 was taken for a tokenizer";
  } catch (const RecognitionError& error) {
    EXPECT_EQ(error, RecognitionError::tokenizerMissing(into / "tokenizer.json"));
  }
  EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/owner/repo/resolve/main/tokenizer.json"}));
  EXPECT_TRUE(fractions.empty());
  EXPECT_TRUE(std::filesystem::is_empty(into));
}

TEST_F(ModelDownloadTest, NamesThatFormNoAddressAreNeverRequested) {
  auto modelHub = hub();
  for (const char* repository : {"../etc", "owner/repo/extra", "owner/re po", "owner/repo?x=1", ""}) {
    const auto into = folder.path() / "tokenizer";
    EXPECT_THROW(WhisperRecognizer::fetchTokenizer(modelHub, repository, into, {}), RecognitionError) << repository;
    EXPECT_THROW(WhisperRecognizer::downloadModel(modelHub, "variant", repository, folder.path(), {}), RecognitionError)
        << repository;
  }
  EXPECT_THROW(WhisperRecognizer::downloadModel(modelHub, "..", "owner/repo", folder.path(), {}), RecognitionError);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ModelDownloadTest, TheModelVariantsFilesLandInTheirFolder) {
  auto modelHub = hub();
  std::vector<double> fractions;
  const auto model = WhisperRecognizer::downloadModel(modelHub, "tiny-v2", "owner/repo", folder.path(), progressInto(fractions));
  EXPECT_EQ(model, folder.path() / "tiny-v2");
  EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/owner/repo/resolve/main/tiny-v2/config.json",
                                                         "/owner/repo/resolve/main/tiny-v2/generation_config.json",
                                                         "/owner/repo/resolve/main/tiny-v2/model.safetensors"}));
  ASSERT_EQ(fractions.size(), 3u);
  EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
  for (const char* name : WhisperRecognizer::modelFiles) EXPECT_EQ(TolvaCore::readWholeFile(model / name), "ok") << name;

  server.setStatus(500);
  std::filesystem::remove(model / "model.safetensors");
  try {
    WhisperRecognizer::downloadModel(modelHub, "tiny-v2", "owner/repo", folder.path(), {});
    ADD_FAILURE() << "a 500 was taken for a model file";
  } catch (const RecognitionError& error) {
    EXPECT_EQ(error, RecognitionError::modelFilesMissing({model / "model.safetensors"}));
  }
  EXPECT_FALSE(std::filesystem::exists(model / "model.safetensors"));
  EXPECT_EQ(server.requests().size(), 4u) << "only the missing file was asked for again";
}

TEST_F(ModelDownloadTest, PlainHttpIsRefusedUnlessATestAllowsIt) {
  ModelHub strict(server.url("/"), std::make_shared<HttpHubFetching>());
  try {
    WhisperRecognizer::fetchTokenizer(strict, "owner/repo", folder.path(), {});
    ADD_FAILURE() << "plain HTTP was used";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), Platform::UrlError::unsupportedURL);
  }
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace tolva::Recognition
