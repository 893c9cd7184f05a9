#include "SoundTransfer/SoundListing.hpp"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <fstream>

#include "Support/TempFolder.hpp"

namespace fs = std::filesystem;
using tolva::Records::SoundPart;
using tolva::Records::UnlistedSound;
using tolva::SoundTransfer::partsOf;
using tolva::TolvaCore::Uuid;

namespace {

tolva::Records::Bytes sha256(const std::string& bytes) {
  tolva::Records::Bytes digest(32);
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return digest;
}

struct Listing : ::testing::Test {
  TempFolder audio;
  const Uuid recording = Uuid::random();
  tolva::SoundTransfer::PartLocation location = [this](const Uuid& id, const std::string& name) {
    return audio.path() / id.text() / name;
  };
  // Two tracks of three segments, the second track's first segment empty.
  UnlistedSound sound{recording, {{0, "t0-0", 0}, {1, "t0-1", 48'000}, {2, "t0-2", 96'000},
                                  {3, "t1-0", 0}, {4, "t1-1", 48'000}, {5, "t1-2", 96'000}}};

  void SetUp() override {
    fs::create_directories(audio.path() / recording.text());
    for (const auto& segment : sound.segments) write(segment.fileName, content(segment.index));
  }
  static std::string content(std::int64_t index) { return index == 3 ? "" : std::string(100 + index, 'a' + index); }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(audio.path() / recording.text() / name, std::ios::binary) << bytes;
  }
};

}  // namespace

TEST_F(Listing, EverySegmentBecomesAMeasuredPartInTheRecordingsOrder) {
  const auto parts = partsOf(sound, location);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 6u);
  for (const auto& segment : sound.segments) {
    const auto bytes = content(segment.index);
    EXPECT_EQ((*parts)[segment.index], (SoundPart{segment.index, segment.fileName, segment.startTick,
                                                  static_cast<std::int64_t>(bytes.size()), sha256(bytes)}))
        << segment.fileName;
  }
}

TEST_F(Listing, ARecordingIsListedWholeOrNotAtAll) {
  fs::remove(audio.path() / recording.text() / "t1-2");
  EXPECT_EQ(partsOf(sound, location), std::nullopt);

  // A name reaching outside the recording's folder is refused even when a
  // file lies there.
  std::ofstream(audio.path() / "elsewhere") << "not this recording's";
  UnlistedSound escaping{recording, {{0, "t0-0", 0}, {1, "../elsewhere", 48'000}}};
  EXPECT_EQ(partsOf(escaping, location), std::nullopt);
}
