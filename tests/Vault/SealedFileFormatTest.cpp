#include "Expectations.hpp"
#include "Vault/FrameCipher.hpp"
#include "Vault/FrameCounter.hpp"
#include "Vault/SealedFileReader.hpp"
#include "Vault/SealedFileWriter.hpp"
#include "Vault/VaultError.hpp"

#include <limits>
#include <thread>

using namespace tolva::Vault;

namespace {

const Bytes context = {'c', 't', 'x'};

class SealedFileFormatTest : public testing::Test {
 protected:
  // Seals `chunks` one write each with frame size `frameSize`; returns the file.
  std::vector<std::uint8_t> seal(const std::vector<Bytes>& chunks, std::uint32_t frameSize) {
    SealedFileWriter writer(file, key, context, frameSize, FileProtection::complete);
    for (const auto& chunk : chunks) writer.write(chunk);
    writer.finish();
    return readFile(file);
  }

  // The plaintext of frame `index`, opened with the file's own header.
  Bytes openFrame(const Bytes& sealed, std::size_t offset, std::size_t length, std::uint32_t index, bool isFinal) {
    const FrameCipher cipher(ByteView(sealed).first(32), key, context);
    return cipher.open(ByteView(sealed).subspan(offset, length), index, isFinal);
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder / "sealed";
  SymmetricKey key = SymmetricKey::random();
};

TEST_F(SealedFileFormatTest, HeaderIsMagicFrameSizeSaltPrefixAndZero) {
  const auto header = FrameCipher::header(0x00010203);
  EXPECT_EQ(header.size(), 32u);
  EXPECT_EQ(Bytes(header.begin(), header.begin() + 8), (Bytes{'T', 'L', 'F', '1', 0x00, 0x01, 0x02, 0x03}));
  EXPECT_EQ(header[31], 0);
  const auto other = FrameCipher::header(0x00010203);
  EXPECT_NE(Bytes(header.begin() + 8, header.begin() + 31), Bytes(other.begin() + 8, other.begin() + 31));

  const FrameCipher cipher(header, key, context);
  const auto nonce = cipher.nonce(0x0A0B0C0D, true);
  EXPECT_EQ(Bytes(nonce.begin(), nonce.begin() + 7), Bytes(header.begin() + 24, header.begin() + 31));
  EXPECT_EQ(Bytes(nonce.begin() + 7, nonce.end()), (Bytes{0x0A, 0x0B, 0x0C, 0x0D, 0x01}));
  EXPECT_EQ(cipher.nonce(2, false)[11], 0);
}

TEST_F(SealedFileFormatTest, HeaderChecksRefuseBadHeaders) {
  auto valid = FrameCipher::header(4);
  const auto with = [&](std::size_t at, std::uint8_t value) {
    auto header = valid;
    header[at] = value;
    return header;
  };
  const std::pair<const char*, Bytes> bad[] = {
      {"31 bytes", Bytes(valid.begin(), valid.end() - 1)},
      {"magic", [&] { auto h = with(3, '2'); return Bytes(h.begin(), h.end()); }()},
      {"reserved", [&] { auto h = with(31, 1); return Bytes(h.begin(), h.end()); }()},
      {"frame size 0", [&] { auto h = with(7, 0); return Bytes(h.begin(), h.end()); }()},
      {"frame size 2^24 + 1", [&] {
         auto h = valid;
         h[4] = 0x01; h[5] = 0x00; h[6] = 0x00; h[7] = 0x01;
         return Bytes(h.begin(), h.end());
       }()},
  };
  for (const auto& [what, header] : bad)
    EXPECT_TRUE(throwsError([&, &header = header] { FrameCipher(header, key, context); }, VaultError::malformed())) << what;
  auto largest = valid;
  largest[4] = 0x01; largest[5] = 0x00; largest[6] = 0x00; largest[7] = 0x00;
  EXPECT_EQ(FrameCipher(largest, key, context).frameSize(), 1 << 24);
}

TEST_F(SealedFileFormatTest, EmptyInputIsHeaderAndOneEmptyLastFrame) {
  const auto sealed = seal({}, 65536);
  ASSERT_EQ(sealed.size(), 48u);
  EXPECT_TRUE(openFrame(sealed, 32, 16, 0, true).empty());
  const SealedFileReader reader(file, key, context);
  EXPECT_EQ(reader.length(), 0);
  EXPECT_TRUE(reader.read(0, 10).empty());
}

TEST_F(SealedFileFormatTest, FramesHoldFrameSizeBytesAndOnlyTheLastIsMarked) {
  const auto data = countingBytes(9);
  struct Case {
    std::size_t size;
    std::vector<std::size_t> frames;
  };
  const Case cases[] = {{8, {4, 4}}, {9, {4, 4, 1}}, {4, {4}}, {3, {3}}};
  for (const auto& c : cases) {
    const Bytes input(data.begin(), data.begin() + c.size);
    const auto sealed = seal({input}, 4);
    std::size_t expectedSize = 32;
    for (auto frame : c.frames) expectedSize += frame + 16;
    ASSERT_EQ(sealed.size(), expectedSize) << c.size;

    std::size_t offset = 32, plain = 0;
    for (std::uint32_t i = 0; i < c.frames.size(); ++i) {
      const bool last = i + 1 == c.frames.size();
      const auto length = c.frames[i] + 16;
      EXPECT_EQ(openFrame(sealed, offset, length, i, last), Bytes(input.begin() + plain, input.begin() + plain + c.frames[i]));
      EXPECT_TRUE(throwsError([&] { openFrame(sealed, offset, length, i, !last); }, VaultError::cannotOpen()));
      offset += length;
      plain += c.frames[i];
    }
  }
}

TEST_F(SealedFileFormatTest, FramingDoesNotDependOnHowTheInputWasCut) {
  const auto input = countingBytes(8);
  const auto whole = seal({input}, 4);
  std::vector<Bytes> single;
  for (auto byte : input) single.push_back({byte});
  const auto piecewise = seal(single, 4);
  ASSERT_EQ(whole.size(), piecewise.size());
  for (std::uint32_t i = 0; i < 2; ++i) {
    // Each file has its own header and key, so compare the frames' plaintext.
    const FrameCipher first(ByteView(whole).first(32), key, context);
    const FrameCipher second(ByteView(piecewise).first(32), key, context);
    EXPECT_EQ(first.open(ByteView(whole).subspan(32 + i * 20, 20), i, i == 1),
              second.open(ByteView(piecewise).subspan(32 + i * 20, 20), i, i == 1));
  }
}

TEST_F(SealedFileFormatTest, ReaderReturnsAnyRangeAcrossFrames) {
  const auto input = countingBytes(23);
  seal({input}, 5);
  const SealedFileReader reader(file, key, context);
  ASSERT_EQ(reader.length(), 23);
  EXPECT_EQ(reader.frameCount(), 5);
  for (std::int64_t offset = 0; offset <= 23; ++offset)
    for (std::int64_t count = 0; count <= 25; ++count) {
      const auto end = std::min<std::int64_t>(offset + count, 23);
      ASSERT_EQ(reader.read(offset, count), Bytes(input.begin() + offset, input.begin() + std::max(offset, end)))
          << offset << "+" << count;
    }
  const auto largest = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(reader.read(20, largest), Bytes(input.begin() + 20, input.end()));
  EXPECT_TRUE(reader.read(largest, largest).empty());
  EXPECT_TRUE(throwsError([&] { reader.read(-1, 3); }, VaultError::outOfRange()));
  EXPECT_TRUE(throwsError([&] { reader.read(0, -1); }, VaultError::outOfRange()));
}

TEST_F(SealedFileFormatTest, SeveralThreadsReadOneReaderAtOnce) {
  const auto input = countingBytes(997);
  seal({input}, 7);
  const SealedFileReader reader(file, key, context);
  std::vector<std::thread> threads;
  std::vector<int> mismatches(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (std::int64_t offset = t; offset < 997; offset += 3) {
        const auto count = 1 + (offset * 13) % 40;
        const auto end = std::min<std::int64_t>(offset + count, 997);
        if (reader.read(offset, count) != Bytes(input.begin() + offset, input.begin() + end)) ++mismatches[t];
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

TEST(FrameCounterTest, RefusesToWrapRatherThanRepeatANonce) {
  FrameCounter counter(std::numeric_limits<std::uint32_t>::max() - 1);
  EXPECT_EQ(counter.takeForInnerFrame(), std::numeric_limits<std::uint32_t>::max() - 1);
  EXPECT_EQ(counter.finalIndex(), std::numeric_limits<std::uint32_t>::max());
  EXPECT_TRUE(throwsError([&] { counter.takeForInnerFrame(); }, VaultError::malformed()));
  EXPECT_EQ(counter.finalIndex(), std::numeric_limits<std::uint32_t>::max());
}

}  // namespace
