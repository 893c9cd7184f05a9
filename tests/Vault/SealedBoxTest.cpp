#include "Expectations.hpp"
#include "Vault/AesGcm.hpp"
#include "Vault/KeyDerivation.hpp"
#include "Vault/SealedBox.hpp"
#include "Vault/VaultError.hpp"
#include "Vault/WrappedKey.hpp"

using namespace tolva::Vault;
using tolva::TolvaCore::Uuid;

namespace {

const auto folderID = *Uuid::parse("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");

TEST(SealedBoxTest, BoxIsNonceThenCiphertextThenTag) {
  const auto key = SymmetricKey::random();
  const Bytes plaintext = {'h', 'e', 'l', 'l', 'o'};
  const Bytes associated = {1, 2, 3};
  const auto box = sealCombined(plaintext, key, associated);
  ASSERT_EQ(box.size(), plaintext.size() + 28);

  Bytes opened(plaintext.size());
  ASSERT_TRUE(AesGcm::decrypt(key, box.data(), ByteView(box).subspan(12, plaintext.size()), associated,
                              box.data() + 12 + plaintext.size(), opened.data()));
  EXPECT_EQ(opened, plaintext);
}

TEST(SealedBoxTest, EmptyPlaintextGivesTwentyEightBytesAndFreshNonces) {
  const auto key = SymmetricKey::random();
  const auto first = sealCombined({}, key, {});
  const auto second = sealCombined({}, key, {});
  EXPECT_EQ(first.size(), 28u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(openCombined(first, key, {}).empty());
  EXPECT_TRUE(openCombined(second, key, {}).empty());
}

TEST(SealedBoxTest, ShortBoxIsMalformedAndAnyChangedByteCannotOpen) {
  const auto key = SymmetricKey::random();
  const Bytes associated = {9};
  EXPECT_TRUE(throwsError([&] { openCombined(Bytes(27), key, associated); }, VaultError::malformed()));

  const auto box = sealCombined(Bytes{1, 2, 3, 4}, key, associated);
  for (std::size_t i = 0; i < box.size(); ++i) {
    auto altered = box;
    altered[i] ^= 0x01;
    EXPECT_TRUE(throwsError([&] { openCombined(altered, key, associated); }, VaultError::cannotOpen())) << i;
  }
  EXPECT_TRUE(throwsError([&] { openCombined(box, SymmetricKey::random(), associated); }, VaultError::cannotOpen()));
}

TEST(SealedBoxTest, WrapContextIsLabelBarAndUpperCaseIdentifier) {
  const auto context = keyWrapContext("Label.v1", folderID);
  const std::string expected = "Label.v1|0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";
  EXPECT_EQ(context, Bytes(expected.begin(), expected.end()));

  const auto key = SymmetricKey::random();
  const auto box = wrapKey(SymmetricKey::random(), key, context);
  EXPECT_EQ(box.size(), 60u);
  const std::string lower = "Label.v1|0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
  EXPECT_TRUE(throwsError([&] { unwrapKey(box, key, Bytes(lower.begin(), lower.end())); }, VaultError::cannotOpen()));
}

TEST(SealedBoxTest, UnwrapRefusesPlaintextsOtherThanThirtyTwoBytes) {
  const auto key = SymmetricKey::random();
  for (std::size_t size : {31u, 33u}) {
    const auto box = sealCombined(Bytes(size, 7), key, {});
    EXPECT_TRUE(throwsError([&] { unwrapKey(box, key, {}); }, VaultError::malformed())) << size;
  }
}

TEST(SealedBoxTest, WrappedKeyJsonHoldsBase64Bytes) {
  const WrappedKey wrapped{{0x61, 0x62, 0x63}};
  EXPECT_EQ(wrapped.toJson().dump(), R"({"bytes":"YWJj"})");
  EXPECT_EQ(WrappedKey::fromJson(tolva::TolvaCore::Json::parse(R"({"bytes":"YWJj"})")), wrapped);
  EXPECT_THROW(WrappedKey::fromJson(tolva::TolvaCore::Json::parse(R"({"other":"YWJj"})")),
               tolva::TolvaCore::DecodingError);
}

Bytes hex(const std::string& text) {
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) bytes.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
  return bytes;
}

TEST(KeyDerivationTest, MatchesTheStandardsTestVectors) {
  // RFC 5869 test cases 1 and 3 (first 32 bytes of output).
  const Bytes keyMaterial(22, 0x0b);
  const auto withSalt = hkdfSha256(keyMaterial, hex("000102030405060708090a0b0c"), hex("f0f1f2f3f4f5f6f7f8f9"));
  EXPECT_EQ(Bytes(withSalt.bytes().begin(), withSalt.bytes().end()),
            hex("3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf"));
  const auto noSalt = hkdfSha256(keyMaterial, {}, {});
  EXPECT_EQ(Bytes(noSalt.bytes().begin(), noSalt.bytes().end()),
            hex("8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d"));
  // RFC 4231 test case 2 and the SHA-256 of "abc".
  const auto code = hmacSha256(textBytes("Jefe"), textBytes("what do ya want for nothing?"));
  EXPECT_EQ(Bytes(code.begin(), code.end()), hex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
  const auto digest = sha256(textBytes("abc"));
  EXPECT_EQ(Bytes(digest.begin(), digest.end()),
            hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

}  // namespace
