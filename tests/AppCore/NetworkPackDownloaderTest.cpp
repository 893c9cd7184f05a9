#include "AppCore/NetworkPackDownloader.hpp"
#include "AppCore/TransferError.hpp"
#include "AppCore/PackServer.hpp"
#include "AppCore/PreparationFixture.hpp"
#include "LanguagePacks/PackError.hpp"
#include "Platform/Http/UrlError.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace tolva::AppCore {
namespace {

using LanguagePacks::LanguagePack;
using LanguagePacks::PackSource;
using testing::PackServer;
using testing::publishPack;
using testing::randomBytes;

class NetworkPackDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files = {{"config.json", randomBytes(1000, 1)}, {"model.safetensors", randomBytes(600'000, 2)}};
    publishPack(served.path() / "packs" / "tiny", files);
  }

  LanguagePack pack() const {
    LanguagePack pack;
    pack.id = "tiny-en";
    pack.modelID = "tiny";
    pack.source.value = PackSource::Hosted{"https://example.invalid", "packs/tiny"};
    return pack;
  }

  NetworkPackDownloader downloader(const PackServer& server) {
    return NetworkPackDownloader({.connection = connection,
                                  .transfers = transfers,
                                  .developmentServer = server.url(),
                                  .hubAddress = {},
                                  .client = server.client()});
  }

  std::filesystem::path whisper() const { return modelFolder() / "whisper"; }
  std::filesystem::path modelFolder() const { return local.path() / "packs" / "tiny-en" / "model"; }

  void expectAllFilesArrived() const {
    for (const auto& [path, bytes] : files) EXPECT_EQ(TolvaCore::readWholeFile(whisper() / path), bytes) << path;
  }

  TempFolder served, local;
  std::vector<std::pair<std::string, std::string>> files;
  std::shared_ptr<ConnectionMemory> connection = std::make_shared<ConnectionMemory>();
  std::shared_ptr<BackgroundTransfers> transfers = std::make_shared<BackgroundTransfers>(local.path() / "packs");
};

TEST_F(NetworkPackDownloaderTest, FetchesEveryFileCheckedWithProgressInBytes) {
  PackServer server(served.path());
  auto network = downloader(server);
  std::vector<PackTransfer::Bytes> reports;
  network.download(pack(), modelFolder(), [&](PackTransfer::Bytes bytes) { reports.push_back(bytes); }, {});

  expectAllFilesArrived();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().received, 601'000);
  EXPECT_EQ(reports.back().total, 601'000);
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i].received, reports[i - 1].received);
  // A finished download keeps no transfer behind.
  EXPECT_FALSE(std::filesystem::exists(transfers->folder("tiny-en")));
  EXPECT_EQ(transfers->state("tiny-en"), std::nullopt);
}

TEST_F(NetworkPackDownloaderTest, ALostConnectionContinuesFromTheBytesOnDisk) {
  // The server closes every connection once half a file went out, so only a
  // range request past the half can finish it.
  PackServer server(served.path(), "drop");
  auto network = downloader(server);
  try {
    network.download(pack(), modelFolder(), {}, {});
    FAIL() << "the dropped connection went unnoticed";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), Platform::UrlError::networkConnectionLost);
  }
  EXPECT_TRUE(connection->isOffline());
  // The half-received file is not in place and the transfer is kept.
  EXPECT_FALSE(std::filesystem::exists(whisper() / "config.json"));
  const auto state = transfers->state("tiny-en");
  ASSERT_TRUE(state.has_value());
  EXPECT_FALSE(state->isRunning);
  EXPECT_GT(state->fraction, 0.0);
  EXPECT_LT(state->fraction, 1.0);
  EXPECT_TRUE(std::filesystem::exists(transfers->folder("tiny-en") / "plan.json"));

  // Each further attempt gets past one more half: the first file ends, then
  // the second.
  for (int attempt = 0; attempt < 3 && !std::filesystem::exists(whisper() / "model.safetensors"); ++attempt) {
    try {
      network.download(pack(), modelFolder(), {}, {});
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code(), Platform::UrlError::networkConnectionLost);
    }
  }
  expectAllFilesArrived();
  EXPECT_FALSE(connection->isOffline());
}

TEST_F(NetworkPackDownloaderTest, ADamagedOrRefusedFileIsNeverInstalled) {
  struct Case {
    std::string mode;
    TransferError::Case error;
    long status;
  };
  for (const auto& [mode, error, status] : {Case{"short", TransferError::Case::wrongSize, 0},
                                            Case{"corrupt", TransferError::Case::wrongDigest, 0},
                                            Case{"404", TransferError::Case::badAnswer, 404},
                                            Case{"500", TransferError::Case::badAnswer, 500}}) {
    SCOPED_TRACE(mode);
    PackServer server(served.path(), mode);
    auto network = downloader(server);
    try {
      network.download(pack(), modelFolder(), {}, {});
      ADD_FAILURE() << "a bad file was taken";
    } catch (const TransferError& failure) {
      EXPECT_EQ(failure.kind, error);
      EXPECT_EQ(failure.status, status);
      EXPECT_EQ(failure.path, "config.json");
    }
    EXPECT_FALSE(std::filesystem::exists(whisper() / "config.json"));
    // No damaged bytes are kept to continue from.
    EXPECT_FALSE(std::filesystem::exists(transfers->folder("tiny-en") / "0.partial"));
  }
}

TEST_F(NetworkPackDownloaderTest, AManifestThatDoesNotMatchTheFilesIsCaught) {
  // The manifest promises more bytes than the server has: the file stays out.
  auto manifest = LanguagePacks::PackManifest::describingFolder(served.path() / "packs" / "tiny");
  manifest.files[0].bytes += 10;
  TolvaCore::writePrivateFileAtomically(served.path() / "packs" / "tiny" / "manifest.json", manifest.toJson().dump());
  PackServer server(served.path());
  auto network = downloader(server);
  EXPECT_THROW(network.download(pack(), modelFolder(), {}, {}), TransferError);
  EXPECT_FALSE(std::filesystem::exists(whisper() / "config.json"));

  // A path reaching outside the model folder is refused before any transfer.
  manifest.files[0].path = "../escape";
  TolvaCore::writePrivateFileAtomically(served.path() / "packs" / "tiny" / "manifest.json", manifest.toJson().dump());
  EXPECT_THROW(network.download(pack(), modelFolder(), {}, {}), LanguagePacks::PackError);
}

TEST_F(NetworkPackDownloaderTest, CancellingKeepsTheBytesForLater) {
  PackServer server(served.path(), "ok", 200'000);
  auto network = downloader(server);
  std::stop_source stop;
  try {
    network.download(pack(), modelFolder(), [&](PackTransfer::Bytes bytes) {
      if (bytes.received > 100'000) stop.request_stop();
    }, stop.get_token());
    FAIL() << "the download ignored the stop";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), Platform::UrlError::cancelled);
  }
  EXPECT_FALSE(std::filesystem::exists(whisper() / "model.safetensors"));
  const auto partial = std::filesystem::file_size(transfers->folder("tiny-en") / "1.partial");
  EXPECT_GT(partial, 0u);
  EXPECT_LT(partial, 600'000u);
}

TEST_F(NetworkPackDownloaderTest, AKilledProcessResumesAfterARestart) {
  const auto partial = transfers->folder("tiny-en") / "1.partial";
  {
    PackServer slow(served.path(), "ok", 200'000);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        downloader(slow).download(pack(), modelFolder(), {}, {});
      } catch (...) {
      }
      _exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto received = [&] {
      std::error_code missing;
      const auto size = std::filesystem::file_size(partial, missing);
      return missing ? 0 : size;
    };
    while (received() < 150'000 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  const auto kept = std::filesystem::file_size(partial);
  ASSERT_GE(kept, 150'000u);
  ASSERT_LT(kept, 600'000u);
  EXPECT_FALSE(std::filesystem::exists(whisper() / "model.safetensors"));

  PackServer server(served.path());
  std::vector<PackTransfer::Bytes> reports;
  downloader(server).download(pack(), modelFolder(), [&](PackTransfer::Bytes bytes) { reports.push_back(bytes); }, {});
  expectAllFilesArrived();
  // The first file counted as received and the second went on from its kept bytes.
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports[0].received, 1000);
  EXPECT_GT(reports[1].received, static_cast<std::int64_t>(1000 + kept));
}

TEST_F(NetworkPackDownloaderTest, EveryOutcomeIsLoggedWithItsErrorClass) {
  using AppServices::DiagnosticEvent;
  using Kind = DiagnosticEvent::Kind;
  struct Case {
    std::string mode;
    bool stops;
    Kind end;
    std::optional<DiagnosticEvent::ErrorSource> source;
  };
  const std::vector<Case> cases = {
      {"ok", false, Kind::downloadFinished, std::nullopt},
      {"500", false, Kind::downloadFailed, DiagnosticEvent::ErrorSource::other},
      {"drop", false, Kind::downloadFailed, DiagnosticEvent::ErrorSource::network},
      {"ok", true, Kind::downloadPaused, DiagnosticEvent::ErrorSource::cancelled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode + (c.stops ? " stopped" : ""));
    TempFolder logFolder;
    const auto diagnostics = testing::diagnosticsIn(logFolder.path());
    transfers->discard("tiny-en");
    std::filesystem::remove_all(modelFolder());
    PackServer server(served.path(), c.mode, c.stops ? 200'000 : 0);
    NetworkPackDownloader network({.connection = connection,
                                   .transfers = transfers,
                                   .developmentServer = server.url(),
                                   .client = server.client(),
                                   .diagnostics = diagnostics.get()});
    std::stop_source stop;
    try {
      network.download(pack(), modelFolder(), [&](PackTransfer::Bytes bytes) {
        if (c.stops && bytes.received > 100'000) stop.request_stop();
      }, stop.get_token());
    } catch (const std::exception&) {
    }
    const auto events = testing::loggedEvents(*diagnostics);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::downloadStarted);
    EXPECT_EQ(events[1].kind, c.end);
    EXPECT_EQ(events[1].errorSource, c.source);
    EXPECT_TRUE(events[1].seconds.has_value());
  }
}

TEST_F(NetworkPackDownloaderTest, TheSharedModelsAreFetchedOnlyWhenMissing) {
  testing::publishSharedModels(served.path());
  const auto shared = local.path() / "packs" / "shared";
  const auto network = [&](const PackServer& server) {
    return NetworkPackDownloader({.developmentServer = server.url(), .client = server.client(), .sharedDirectory = shared});
  };
  {
    PackServer server(served.path());
    network(server).download(pack(), modelFolder(), {}, {});
  }
  expectAllFilesArrived();
  EXPECT_TRUE(SpeechDetection::SileroSpeechDetector::isModelPresent(shared));
  EXPECT_TRUE(SpeakerSeparation::PyannoteSpeakerSeparator::isModelPresent(shared));
  for (const auto& file : SpeakerSeparation::PyannoteSpeakerSeparator::modelFiles(shared)) {
    EXPECT_EQ(TolvaCore::readWholeFile(file),
              TolvaCore::readWholeFile(served.path() / "speaker-diarization" / file.filename()));
  }
  EXPECT_FALSE(std::filesystem::exists(shared / ".silero-vad.transfer"));

  // With the shared models in place the server is not asked for them again.
  std::filesystem::remove_all(served.path() / "silero-vad");
  std::filesystem::remove_all(served.path() / "speaker-diarization");
  std::filesystem::remove_all(modelFolder());
  PackServer server(served.path());
  EXPECT_NO_THROW(network(server).download(pack(), modelFolder(), {}, {}));

  // A missing one is fetched, and a server without it fails the download.
  std::filesystem::remove(SpeechDetection::SileroSpeechDetector::modelURL(shared));
  EXPECT_THROW(network(server).download(pack(), modelFolder(), {}, {}), TransferError);
}

TEST_F(NetworkPackDownloaderTest, PackSourcesDecideWhetherAndHowToFetch) {
  auto announced = pack();
  announced.source.value = PackSource::NotYetAvailable{};
  PackServer server(served.path());
  auto network = downloader(server);
  EXPECT_FALSE(network.canPause(announced));
  EXPECT_TRUE(network.canPause(pack()));
  EXPECT_THROW(network.download(announced, modelFolder(), {}, {}), LanguagePacks::PackError);

  NetworkPackDownloader withoutTransfers({.developmentServer = server.url(), .client = server.client()});
  EXPECT_FALSE(withoutTransfers.canPause(pack()));
  withoutTransfers.download(pack(), modelFolder(), LanguagePacks::PackDownloading::Progress{});
  expectAllFilesArrived();
  EXPECT_FALSE(std::filesystem::exists(modelFolder() / ".transfer"));

  // Plain HTTP is never used for a pack.
  NetworkPackDownloader plain({.developmentServer = "http://127.0.0.1:1", .client = server.client()});
  try {
    plain.download(pack(), modelFolder(), {}, {});
    FAIL() << "plain HTTP was used";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), Platform::UrlError::unsupportedURL);
  }
}

}  // namespace
}  // namespace tolva::AppCore
