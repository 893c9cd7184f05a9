#include "SoundTransfer/PartArrival.hpp"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <fstream>
#include <iterator>

#include "Support/TempFolder.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaSync/InMemorySoundDatabase.hpp"
#include "TolvaSync/SoundTransferError.hpp"

namespace fs = std::filesystem;
using tolva::SoundTransfer::ExpectedPart;
using tolva::SoundTransfer::FileDigest;
using tolva::SoundTransfer::fileDigest;
using tolva::SoundTransfer::receivePart;
using tolva::TolvaSync::InMemoryCloud;
using tolva::TolvaSync::InMemorySoundDatabase;
using tolva::TolvaSync::SoundTransferError;
using Kind = SoundTransferError::Kind;

namespace {

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The digest computed in one go, independently of the chunked reading.
FileDigest digestOf(const std::string& bytes) {
  FileDigest digest{static_cast<std::int64_t>(bytes.size()), {}};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.sha256.data());
  return digest;
}

std::string hex(const FileDigest& digest) {
  std::string text;
  for (const auto byte : digest.sha256) text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 15];
  return text;
}

std::string pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  return bytes;
}

std::vector<fs::path> entries(const fs::path& folder) {
  std::vector<fs::path> names;
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// Two devices on one account: the recording device sends, this one receives.
struct TwoDevices : ::testing::Test {
  TempFolder sender, receiver;
  std::shared_ptr<InMemoryCloud> cloud = std::make_shared<InMemoryCloud>();
  InMemorySoundDatabase sending{cloud}, receiving{cloud};
  const std::string bytes = pattern(3 * 1'048'576 / 2);
  fs::path folder;

  void SetUp() override {
    write(sender.path() / "track0-0.caf", bytes);
    sending.upload("part-0", sender.path() / "track0-0.caf", [](double) {});
    folder = receiver.path() / "audio" / "recording";
  }
  ExpectedPart part() const { return {"part-0", "track0-0.caf", digestOf(bytes)}; }
  fs::path receive(const ExpectedPart& expected, bool connected = true) {
    return receivePart(receiving, expected, folder, connected, [](double) {});
  }
  static Kind kindOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const SoundTransferError& error) {
      return error.kind();
    }
    ADD_FAILURE() << "no SoundTransferError";
    return Kind::unavailable;
  }
};

}  // namespace

TEST(FileDigestTest, CountsAndHashesTheWholeFileAcrossChunkEdges) {
  TempFolder folder;
  write(folder.path() / "empty", "");
  EXPECT_EQ(hex(*fileDigest(folder.path() / "empty")),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(fileDigest(folder.path() / "empty")->byteCount, 0);
  for (const std::size_t size : {std::size_t{3}, std::size_t{1'048'576}, std::size_t{2 * 1'048'576 + 1}}) {
    const auto bytes = pattern(size);
    write(folder.path() / "part", bytes);
    EXPECT_EQ(fileDigest(folder.path() / "part"), digestOf(bytes)) << size;
  }
  EXPECT_EQ(fileDigest(folder.path() / "missing"), std::nullopt);
}

TEST_F(TwoDevices, APartArrivesWhole_PrivateAndWithoutItsArrivingFile) {
  std::vector<double> fractions;
  const auto placed = receivePart(receiving, part(), folder, true, [&](double f) { fractions.push_back(f); });
  EXPECT_EQ(placed, folder / "track0-0.caf");
  EXPECT_EQ(read(placed), bytes);
  EXPECT_EQ(entries(folder), std::vector<fs::path>{"track0-0.caf"});
  EXPECT_EQ(fs::status(placed).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_FALSE(fractions.empty());
  EXPECT_EQ(fractions.back(), 1.0);
}

TEST_F(TwoDevices, ADamagedDownloadIsFetchedAgainUpToThreeTimesThenRefused) {
  receiving.damageDownloads(2);
  EXPECT_EQ(read(receive(part())), bytes);
  EXPECT_EQ(receiving.downloads().size(), 3u);

  write(folder / "track0-0.caf", "an older copy");
  receiving.damageDownloads(3);
  EXPECT_EQ(kindOf([&] { receive(part()); }), Kind::damaged);
  EXPECT_EQ(receiving.downloads().size(), 6u);
  EXPECT_EQ(read(folder / "track0-0.caf"), "an older copy");  // the bad bytes never took its place
  EXPECT_EQ(entries(folder), std::vector<fs::path>{"track0-0.caf"});

  // A listing whose size or digest the cloud's bytes never match is damaged too.
  auto wrongDigest = part();
  wrongDigest.content.sha256[0] ^= 1;
  auto wrongSize = part();
  wrongSize.content.byteCount += 1;
  for (const auto& expected : {wrongDigest, wrongSize}) {
    fs::remove_all(folder);
    EXPECT_EQ(kindOf([&] { receive(expected); }), Kind::damaged);
    EXPECT_TRUE(entries(folder).empty());
  }
}

TEST_F(TwoDevices, FailedDownloadsLeaveNoArrivingFileAndOfflineTouchesNothing) {
  EXPECT_EQ(kindOf([&] { receive({"part-9", "track0-9.caf", digestOf("")}); }), Kind::notFound);
  EXPECT_TRUE(entries(folder).empty());

  receiving.setOnline(false);
  EXPECT_EQ(kindOf([&] { receive(part()); }), Kind::interrupted);
  EXPECT_TRUE(entries(folder).empty());

  receiving.setOnline(true);
  fs::remove_all(receiver.path() / "audio");
  const auto downloadsBefore = receiving.downloads().size();
  EXPECT_EQ(kindOf([&] { receive(part(), false); }), Kind::interrupted);
  EXPECT_FALSE(fs::exists(receiver.path() / "audio"));
  EXPECT_EQ(receiving.downloads().size(), downloadsBefore);
}

TEST_F(TwoDevices, AFileNameFromTheCloudMustBeOnePlainComponent) {
  for (const auto& name : std::vector<std::string>{"", ".", "..", "../escape.caf", "sub/part.caf", "..\\part.caf",
                                 std::string("part\0.caf", 9), "/tmp/part.caf"}) {
    auto expected = part();
    expected.fileName = name;
    EXPECT_THROW(receive(expected), tolva::TolvaCore::UnsafePathComponent) << name;
  }
  EXPECT_TRUE(receiving.downloads().empty());
  EXPECT_TRUE(entries(receiver.path()).empty());
}
