#pragma once
// A library of its own for each test: application folders under a temporary
// root, an unlocked vault, an in-memory record store with one folder, and
// helpers that write plain segment files the way the recorder leaves them.
#include "AppServices/AppPaths.hpp"
#include "AppServices/AudioStore.hpp"
#include "AudioIO/PCMFileWriter.hpp"
#include "Records/RecordsStore.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "Vault/InMemoryKeyStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tolva::AppServices::Testing {

using TolvaCore::Date;
using TolvaCore::RecordingManifest;
using TolvaCore::RecordingSegment;
using TolvaCore::RecordingTrack;
using TolvaCore::RecordingTrackRole;
using TolvaCore::Uuid;

// Checks that `action` throws exactly `expected` (same type, equal value).
template <class Error, class Action>
::testing::AssertionResult throwsError(Action&& action, const Error& expected) {
  try {
    action();
  } catch (const Error& error) {
    if (error == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "threw " << error.what() << " other than expected " << expected.what();
  } catch (const std::exception& error) {
    return ::testing::AssertionFailure() << "threw another error: " << error.what();
  }
  return ::testing::AssertionFailure() << "did not throw " << expected.what();
}

inline std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names of the files in `folder`, sorted; none for a missing folder.
inline std::vector<std::string> fileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A segment file of `seconds` at 48 kHz holding `value` throughout.
inline void writeSegment(const std::filesystem::path& file, double seconds, float value) {
  AudioIO::PCMFileWriter writer(file, 48'000);
  writer.append(std::vector<float>(static_cast<std::size_t>(seconds * 48'000), value));
  writer.finish();
}

// One second per segment, one after the other, on each of `roles`.
inline RecordingManifest manifestOf(const std::vector<RecordingTrackRole>& roles, int segmentsPerTrack) {
  std::vector<RecordingTrack> tracks;
  for (auto role : roles) {
    RecordingTrack track{role, {}, {}};
    for (int i = 0; i < segmentsPerTrack; ++i) {
      const std::string prefix = roles.size() == 1 ? "segment" : std::string(TolvaCore::rawValue(role));
      char number[16];
      std::snprintf(number, sizeof number, "-%04d", i + 1);
      track.segments.push_back({prefix + number + ".caf", i * 48'000LL, 48'000, 48'000, 48'000});
    }
    tracks.push_back(track);
  }
  return RecordingManifest(TolvaCore::RecordingSource::recordedInApp, tracks, {}, std::nullopt, false, Date{100});
}

class ServicesTest : public ::testing::Test {
 protected:
  TempFolder temp;
  AppPaths paths{temp.path() / "Tolva"};
  std::shared_ptr<Vault::Vault> vault = unlockedVault();
  std::shared_ptr<Records::RecordsStore> records = Records::RecordsStore::inMemory(vault);
  AudioStore audio{records, vault, paths};
  Uuid folderID = records
                      ->createFolder(TolvaCore::FolderKind::patient, "P-1", "Folder", TolvaCore::LanguageCode("en"), {},
                                     std::nullopt, "", Uuid::random(), Date{1000})
                      .id;
  std::filesystem::path recording = temp.path() / "recording";

  ServicesTest() {
    paths.createFolders();
    std::filesystem::create_directories(recording);
  }

  static std::shared_ptr<Vault::Vault> unlockedVault() {
    auto vault = std::make_shared<Vault::Vault>(std::make_shared<Vault::InMemoryKeyStore>());
    vault->createMasterKey();
    return vault;
  }

  Uuid makeSession() {
    return records
        ->createSession(folderID, Date{2000}, TolvaCore::RecordingMode::session, std::nullopt,
                        TolvaCore::LanguageCode("en"), "Session", true, std::nullopt, Uuid::random(), Date{3000})
        .id;
  }

  // Writes every segment of `manifest` into the recording folder, each track
  // at its own level.
  void writeSegments(const RecordingManifest& manifest, const std::vector<float>& levels) {
    for (std::size_t t = 0; t < manifest.tracks.size(); ++t)
      for (const auto& segment : manifest.tracks[t].segments)
        writeSegment(recording / segment.fileName, 1.0, levels.at(t));
  }

  // A stored session whose sound is sealed.
  Uuid sealedSession(const RecordingManifest& manifest, const std::vector<float>& levels) {
    const auto session = makeSession();
    writeSegments(manifest, levels);
    records->setDuration(manifest, session);
    audio.sealRecording(manifest, recording, session);
    return session;
  }
};

}  // namespace tolva::AppServices::Testing
