#include "Expectations.hpp"
#include "Vault/SealedFileReader.hpp"
#include "Vault/SealedFileWriter.hpp"
#include "Vault/VaultError.hpp"

#include <cerrno>
#include <functional>

using namespace tolva::Vault;

namespace {

const Bytes context = {'s', 'e', 's', 's', 'i', 'o', 'n'};

// A file of 10 bytes in frames of 4: header, frames of 4, 4 and 2 plaintext
// bytes (sealed 20, 20 and 18 bytes): 90 bytes in all.
class SealedFileDamageTest : public testing::Test {
 protected:
  void SetUp() override {
    SealedFileWriter writer(file, key, context, 4, FileProtection::complete);
    writer.write(countingBytes(10));
    writer.finish();
    sealed = readFile(file);
    ASSERT_EQ(sealed.size(), 90u);
  }

  VaultError openError(const Bytes& bytes, const Bytes& readContext = context) {
    writeFile(file, bytes);
    try {
      const SealedFileReader reader(file, key, readContext);
      reader.read(0, 100);
    } catch (const VaultError& error) {
      return error;
    }
    ADD_FAILURE() << "opened and read without an error";
    return VaultError::locked();
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder / "sealed";
  SymmetricKey key = SymmetricKey::random();
  Bytes sealed;
};

Bytes cut(const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); }

Bytes flipped(Bytes bytes, std::size_t at) {
  bytes[at] ^= 0x01;
  return bytes;
}

TEST_F(SealedFileDamageTest, EachDamageIsFoundWithItsError) {
  Bytes swapped = sealed;
  std::swap_ranges(swapped.begin() + 32, swapped.begin() + 52, swapped.begin() + 52);
  Bytes reserved = sealed;
  reserved[31] = 1;
  Bytes appended = sealed;
  appended.push_back(0);

  const std::pair<const char*, std::pair<Bytes, VaultError>> cases[] = {
      {"last frame removed", {cut(sealed, 72), VaultError::truncated()}},
      {"last two frames removed", {cut(sealed, 52), VaultError::truncated()}},
      {"last frame cut in the middle", {cut(sealed, 88), VaultError::cannotOpen()}},
      {"less than a tag of the last frame left", {cut(sealed, 72 + 15), VaultError::truncated()}},
      {"shorter than a header", {cut(sealed, 31), VaultError::truncated()}},
      {"header and part of a tag", {cut(sealed, 47), VaultError::truncated()}},
      {"reserved byte set", {reserved, VaultError::malformed()}},
      {"magic changed", {flipped(sealed, 0), VaultError::malformed()}},
      {"salt byte changed", {flipped(sealed, 8), VaultError::cannotOpen()}},
      {"nonce prefix byte changed", {flipped(sealed, 30), VaultError::cannotOpen()}},
      {"frame size changed", {flipped(sealed, 7), VaultError::cannotOpen()}},
      {"inner frame byte changed", {flipped(sealed, 40), VaultError::cannotOpen()}},
      {"inner tag byte changed", {flipped(sealed, 51), VaultError::cannotOpen()}},
      {"first two frames swapped", {swapped, VaultError::cannotOpen()}},
      {"byte appended", {appended, VaultError::cannotOpen()}},
  };
  for (const auto& [what, expectation] : cases) EXPECT_EQ(openError(expectation.first), expectation.second) << what;
}

TEST_F(SealedFileDamageTest, WrongContextOrKeyCannotOpen) {
  EXPECT_EQ(openError(sealed, Bytes{'o', 't', 'h', 'e', 'r'}), VaultError::cannotOpen());
  key = SymmetricKey::random();
  EXPECT_EQ(openError(sealed), VaultError::cannotOpen());
}

TEST_F(SealedFileDamageTest, MissingFileIsAnIoError) {
  EXPECT_TRUE(throwsError([&] { SealedFileReader(folder / "absent", key, context); }, VaultError::io(ENOENT)));
}

TEST(SealedFileWriterTest, FinishedOrDiscardedWriterRefusesMoreWork) {
  TemporaryFolder folder;
  const auto key = SymmetricKey::random();
  SealedFileWriter finished(folder / "done", key, context, 4, FileProtection::complete);
  finished.write(Bytes{1, 2, 3});
  finished.finish();
  EXPECT_TRUE(throwsError([&] { finished.write(Bytes{4}); }, VaultError::io(9)));
  EXPECT_TRUE(throwsError([&] { finished.finish(); }, VaultError::io(9)));
  finished.discard();
  EXPECT_EQ(SealedFileReader(folder / "done", key, context).read(0, 10), (Bytes{1, 2, 3}));

  SealedFileWriter discarded(folder / "gone", key, context, 4, FileProtection::complete);
  discarded.write(countingBytes(9));
  discarded.discard();
  EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
  EXPECT_TRUE(throwsError([&] { discarded.write(Bytes{4}); }, VaultError::io(9)));
  EXPECT_TRUE(throwsError([&] { discarded.finish(); }, VaultError::io(9)));
}

TEST(SealedFileWriterTest, WriterDroppedUnfinishedLeavesAFileTheReaderRefuses) {
  TemporaryFolder folder;
  const auto key = SymmetricKey::random();
  {
    SealedFileWriter writer(folder / "dropped", key, context, 4, FileProtection::complete);
    writer.write(countingBytes(9));
  }
  ASSERT_EQ(std::filesystem::file_size(folder / "dropped"), 32u + 2 * 20);
  EXPECT_TRUE(throwsError([&] { SealedFileReader(folder / "dropped", key, context); }, VaultError::truncated()));
}

TEST(SealedFileWriterTest, InvalidFrameSizeCreatesNoFile) {
  TemporaryFolder folder;
  for (std::uint32_t frameSize : {0u, (1u << 24) + 1}) {
    EXPECT_TRUE(throwsError(
        [&] { SealedFileWriter(folder / "never", SymmetricKey::random(), context, frameSize, FileProtection::complete); },
        VaultError::malformed()));
    EXPECT_FALSE(std::filesystem::exists(folder / "never"));
  }
}

}  // namespace
