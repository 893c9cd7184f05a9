#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.hpp"
#include "SpeakerSeparation/PyannoteSpeakerSeparator.hpp"
#include "SpeakerSeparation/SpeakerSeparationError.hpp"
#include "TolvaCore/Base64.hpp"

namespace tolva::SpeakerSeparation {
namespace {

using testing::ModelsFolder;
using Separator = PyannoteSpeakerSeparator;

void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

template <class Action>
SpeakerSeparationError failureOf(Action action) {
  try {
    action();
  } catch (const SpeakerSeparationError& error) {
    return error;
  }
  ADD_FAILURE() << "no SpeakerSeparationError";
  return SpeakerSeparationError::noSpeechInClip();
}

TEST(SeparationModelFilesTest, FilesAreListedInNameOrderAndMissingOnesReportedTogether) {
  const ModelsFolder models;
  const auto folder = models.path() / "speaker-diarization";
  EXPECT_EQ(Separator::modelFiles(models.path()),
            (std::vector<std::filesystem::path>{folder / "Embedding.safetensors", folder / "FBank.safetensors",
                                                folder / "PldaRho.safetensors", folder / "Segmentation.safetensors",
                                                folder / "plda-parameters.json"}));
  EXPECT_TRUE(Separator::isModelPresent(models.path()));

  std::filesystem::remove(folder / "plda-parameters.json");
  std::filesystem::remove(folder / "FBank.safetensors");
  const std::vector<std::filesystem::path> missing{folder / "FBank.safetensors", folder / "plda-parameters.json"};
  EXPECT_EQ(Separator::missingModelFiles(models.path()), missing);
  EXPECT_FALSE(Separator::isModelPresent(models.path()));

  Separator separator(models.path());
  EXPECT_EQ(failureOf([&] { separator.prepare(); }), SpeakerSeparationError::modelsMissing(missing));
  // Nothing is kept after a failure: the next call looks again.
  std::filesystem::copy_file(testing::fixtureModels() / "speaker-diarization" / "FBank.safetensors",
                             folder / "FBank.safetensors");
  EXPECT_EQ(failureOf([&] { separator.loadedModels(); }),
            SpeakerSeparationError::modelsMissing({folder / "plda-parameters.json"}));
  std::filesystem::copy_file(testing::fixtureModels() / "speaker-diarization" / "plda-parameters.json",
                             folder / "plda-parameters.json");
  EXPECT_NE(separator.loadedModels(), nullptr);
}

std::string parameters(const std::string& psi) { return R"({"tensors": {"psi": )" + psi + "}}"; }

std::string floatsBase64(const std::vector<float>& values, std::size_t extraBytes) {
  std::vector<std::uint8_t> bytes(values.size() * 4 + extraBytes, 0xAB);
  // An empty vector may have no storage at all, which memcpy must not be given.
  if (!values.empty()) std::memcpy(bytes.data(), values.data(), values.size() * 4);
  return TolvaCore::base64Encode(bytes);
}

TEST(SeparationModelFilesTest, PsiIsReadAsLittleEndianFloats) {
  const TempFolder folder;
  const auto file = folder.path() / "plda-parameters.json";
  struct Case {
    std::string json;
    std::vector<double> psi;
  };
  const std::vector<Case> cases{
      {parameters(R"({"data_base64": ")" + floatsBase64({1.5f, -2.25f}, 0) + "\"}"), {1.5, -2.25}},
      {parameters(R"({"data_base64": ")" + floatsBase64({0.5f}, 2) + "\"}"), {0.5}},
      {R"({"tensors": {"rho": {"data_base64": "AAAA"}, "psi": {"shape": [1], "data_base64": ")" +
           floatsBase64({3.0f}, 0) + R"("}}, "version": 2})",
       {3.0}},
  };
  for (const auto& c : cases) {
    write(file, c.json);
    EXPECT_EQ(Separator::readSpeakerParameters(file), c.psi) << c.json;
  }
}

TEST(SeparationModelFilesTest, AnyBrokenParameterFileIsUnreadableWithItsPath) {
  const TempFolder folder;
  const auto file = folder.path() / "plda-parameters.json";
  const std::vector<std::string> broken{
      parameters(R"({"data_base64": ")" + floatsBase64({}, 3) + "\"}"),
      parameters(R"({"shape": [2]})"),
      R"({"tensors": {"rho": {"data_base64": "AAAAAA=="}}})",
      R"({"psi": {"data_base64": "AAAAAA=="}})",
      "not json",
  };
  for (const auto& json : broken) {
    write(file, json);
    EXPECT_EQ(failureOf([&] { Separator::readSpeakerParameters(file); }),
              SpeakerSeparationError::unreadableSpeakerParameters(file))
        << json;
  }
  EXPECT_EQ(failureOf([&] { Separator::readSpeakerParameters(folder.path() / "absent.json"); }),
            SpeakerSeparationError::unreadableSpeakerParameters(folder.path() / "absent.json"));

  const ModelsFolder models;
  write(models.file("plda-parameters.json"), parameters("{}"));
  EXPECT_EQ(failureOf([&] { Separator(models.path()).prepare(); }),
            SpeakerSeparationError::unreadableSpeakerParameters(models.file("plda-parameters.json")));
}

TEST(SeparationModelFilesTest, KeptModelsOutliveTheirFilesUntilUnloaded) {
  const ModelsFolder models;
  Separator separator(models.path());
  separator.prepare();
  const auto first = separator.loadedModels();
  std::filesystem::remove(models.file("Segmentation.safetensors"));
  EXPECT_EQ(separator.loadedModels(), first);
  separator.unload();
  EXPECT_EQ(failureOf([&] { separator.loadedModels(); }),
            SpeakerSeparationError::modelsMissing({models.file("Segmentation.safetensors")}));
}

struct RecordingDownloader : SeparationModelDownloading {
  std::vector<std::filesystem::path> requests;
  bool fail = false;
  void downloadSeparationModels(const std::filesystem::path& modelsDirectory,
                                const TolvaCore::ProgressHandler& progress) override {
    requests.push_back(modelsDirectory);
    if (fail) throw std::runtime_error("offline");
    progress(0.25);
    progress(0.75);
  }
};

TEST(SeparationModelFilesTest, DownloadFetchesOnlyWhatIsMissingAndEndsAtOne) {
  const ModelsFolder models;
  RecordingDownloader downloader;
  std::vector<double> reports;
  const auto record = [&](double fraction) { reports.push_back(fraction); };
  Separator::downloadModels(models.path(), downloader, record);
  EXPECT_TRUE(downloader.requests.empty());
  EXPECT_EQ(reports, std::vector<double>{1.0});

  reports.clear();
  std::filesystem::remove(models.file("Embedding.safetensors"));
  Separator::downloadModels(models.path(), downloader, record);
  EXPECT_EQ(downloader.requests, std::vector<std::filesystem::path>{models.path()});
  EXPECT_EQ(reports, (std::vector<double>{0.25, 0.75, 1.0}));

  reports.clear();
  downloader.fail = true;
  EXPECT_THROW(Separator::downloadModels(models.path(), downloader, record), std::runtime_error);
  EXPECT_EQ(reports, std::vector<double>{});
}

}  // namespace
}  // namespace tolva::SpeakerSeparation
