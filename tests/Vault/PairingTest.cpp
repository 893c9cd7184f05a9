#include "Expectations.hpp"
#include "TolvaCore/Base64.hpp"
#include "Vault/PairingCode.hpp"
#include "Vault/PairingError.hpp"
#include "Vault/PairingRequest.hpp"
#include "Vault/PairingSecret.hpp"
#include "Vault/SealedBox.hpp"
#include "Vault/VaultError.hpp"

#include <atomic>
#include <thread>

using namespace tolva::Vault;
using tolva::TolvaCore::Date;

namespace {

const LibraryKey libraryKey(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
const Date madeAt = Date::fromUnixSeconds(1'800'000'000.3);

// The bytes of a code text, read the way the codes are written.
Bytes codeBytes(const std::string& code) {
  std::string body = code.substr(11);
  for (auto& c : body) c = c == '-' ? '+' : c == '_' ? '/' : c;
  while (body.size() % 4) body += '=';
  return *tolva::TolvaCore::base64Decode(body);
}

std::string codeText(const std::string& prefix, const Bytes& bytes) {
  std::string body = tolva::TolvaCore::base64Encode(bytes);
  while (!body.empty() && body.back() == '=') body.pop_back();
  for (auto& c : body) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return prefix + body;
}

TEST(PairingTest, CodesHaveTheirFixedLengthsAndLayouts) {
  PairingRequest request;
  const auto& code = request.code();
  EXPECT_EQ(code.size(), 75u);
  EXPECT_EQ(code.substr(0, 11), "TOLVA-ASK1.");
  EXPECT_EQ(code.find_first_of("=+/"), std::string::npos);
  const auto requestBytes = codeBytes(code);
  EXPECT_EQ(Bytes(requestBytes.begin(), requestBytes.begin() + 16),
            Bytes(request.requestID().begin(), request.requestID().end()));
  EXPECT_EQ(Bytes(requestBytes.begin() + 16, requestBytes.end()),
            Bytes(request.publicKey().begin(), request.publicKey().end()));

  const auto answer = PairingCode::answer(code, libraryKey, madeAt);
  EXPECT_EQ(answer.size(), 126u);
  EXPECT_EQ(answer.substr(0, 11), "TOLVA-KEY1.");
  const auto answerBytes = codeBytes(answer);
  ASSERT_EQ(answerBytes.size(), 86u);
  // Expiry: big-endian whole seconds since 1970, 120 s after the answer.
  std::uint64_t expiry = 0;
  for (std::size_t i = 32; i < 40; ++i) expiry = (expiry << 8) | answerBytes[i];
  EXPECT_EQ(expiry, 1'800'000'120u);

  EXPECT_NE(PairingCode::answer(code, libraryKey, madeAt), answer);
  EXPECT_EQ(request.libraryKey(answer, madeAt), libraryKey);
}

TEST(PairingTest, SurroundingWhiteSpaceIsAcceptedAndInnerDamageIsUnreadable) {
  PairingRequest request;
  const auto& code = request.code();
  const auto answer = PairingCode::answer(" \n" + code + "\t\r\n", libraryKey, madeAt);

  std::string lowerPrefix = code;
  for (std::size_t i = 0; i < 10; ++i) lowerPrefix[i] = static_cast<char>(std::tolower(lowerPrefix[i]));
  const auto requestBytes = codeBytes(code);
  const std::string badRequests[] = {
      code.substr(0, 40) + " " + code.substr(40),
      lowerPrefix,
      answer,
      code.substr(0, 74),
      codeText("TOLVA-ASK1.", Bytes(requestBytes.begin(), requestBytes.end() - 1)),
      codeText("TOLVA-ASK1.", [&] { auto b = requestBytes; b.push_back(0); return b; }()),
      // A low-order public key gives no shared secret.
      codeText("TOLVA-ASK1.", [&] { auto b = requestBytes; std::fill(b.begin() + 16, b.end(), 0); return b; }()),
      "",
  };
  for (const auto& bad : badRequests)
    EXPECT_TRUE(throwsError([&] { PairingCode::answer(bad, libraryKey, madeAt); }, PairingError::unreadable())) << bad;

  const auto answerBytes = codeBytes(answer);
  const std::string badAnswers[] = {
      answer.substr(0, 60) + " " + answer.substr(60),
      code,
      codeText("TOLVA-KEY1.", Bytes(answerBytes.begin(), answerBytes.begin() + 40)),
      "TOLVA-KEY1.",
  };
  for (const auto& bad : badAnswers)
    EXPECT_TRUE(throwsError([&] { request.libraryKey(bad, madeAt); }, PairingError::unreadable())) << bad;

  EXPECT_EQ(request.libraryKey("\n " + answer + " \n", madeAt), libraryKey);
}

TEST(PairingTest, AnAnswerOpensOnceAndOnlyForItsOwnRequest) {
  PairingRequest mine, theirs;
  const auto forTheirs = PairingCode::answer(theirs.code(), libraryKey, madeAt);
  EXPECT_TRUE(throwsError([&] { mine.libraryKey(forTheirs, madeAt); }, PairingError::notForThisRequest()));

  auto altered = codeBytes(PairingCode::answer(mine.code(), libraryKey, madeAt));
  altered.back() ^= 1;
  EXPECT_TRUE(throwsError([&] { mine.libraryKey(codeText("TOLVA-KEY1.", altered), madeAt); },
                          PairingError::notForThisRequest()));

  const auto forMine = PairingCode::answer(mine.code(), libraryKey, madeAt);
  EXPECT_EQ(mine.libraryKey(forMine, madeAt), libraryKey);
  EXPECT_TRUE(throwsError([&] { mine.libraryKey(forMine, madeAt); }, PairingError::alreadyUsed()));
  EXPECT_TRUE(throwsError([&] { mine.libraryKey(forTheirs, madeAt); }, PairingError::alreadyUsed()));
  EXPECT_EQ(theirs.libraryKey(forTheirs, madeAt), libraryKey);
}

TEST(PairingTest, ExpiryCountsWholeSecondsAndIsTrustedOnlyOnceAuthenticated) {
  PairingRequest request;
  const auto late = PairingCode::answer(request.code(), libraryKey, madeAt);
  EXPECT_TRUE(throwsError([&] { request.libraryKey(late, Date::fromUnixSeconds(1'800'000'121.0)); },
                          PairingError::expired()));

  auto extended = codeBytes(late);
  extended[39] += 100;
  EXPECT_TRUE(throwsError([&] { request.libraryKey(codeText("TOLVA-KEY1.", extended), madeAt); },
                          PairingError::notForThisRequest()));

  // Still in the very second of its expiry: accepted.
  EXPECT_EQ(request.libraryKey(late, Date::fromUnixSeconds(1'800'000'120.9)), libraryKey);
}

TEST(PairingTest, ASealedSeedOfAnotherLengthIsMalformedAndTheRequestStaysOpen) {
  PairingRequest request;
  const auto answerer = X25519PrivateKey::generate();
  const auto key = PairingSecret::pairingKey(answerer, request.publicKey(), request.requestID());
  ASSERT_TRUE(key);
  Bytes head;
  const auto publicKey = answerer.publicKey();
  head.insert(head.end(), publicKey.begin(), publicKey.end());
  head.insert(head.end(), {0, 0, 0, 0, 0x7F, 0, 0, 0});
  auto bytes = head;
  const auto box = sealCombined(Bytes(17, 1), *key,
                                PairingSecret::associatedData(request.requestID(), request.publicKey(), head));
  bytes.insert(bytes.end(), box.begin(), box.end());
  EXPECT_TRUE(throwsError([&] { request.libraryKey(codeText("TOLVA-KEY1.", bytes), madeAt); }, VaultError::malformed()));
  EXPECT_EQ(request.libraryKey(PairingCode::answer(request.code(), libraryKey, madeAt), madeAt), libraryKey);
}

TEST(PairingTest, OnlyOneOfTwoConcurrentOpeningsSucceeds) {
  PairingRequest request;
  const auto answer = PairingCode::answer(request.code(), libraryKey, madeAt);
  std::atomic<int> opened = 0, refused = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&] {
      try {
        request.libraryKey(answer, madeAt);
        ++opened;
      } catch (const PairingError& error) {
        if (error == PairingError::alreadyUsed()) ++refused;
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(refused, 3);
}

}  // namespace
