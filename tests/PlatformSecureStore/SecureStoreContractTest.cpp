#include "Platform/SecureStore/InMemorySecureStore.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "PrivateSecretService.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unistd.h>

using namespace tolva::PlatformSecureStore;
namespace status = SecureStoreStatus;

namespace {

using StoreFactory = std::function<std::unique_ptr<SecureStore>(LocalAuthentication&)>;

struct StoreKind {
  const char* name;
  StoreFactory make;
  bool needsSecretService;
};

void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

// The same promises hold for the real store and for the one tests use instead.
class SecureStoreContractTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    if (GetParam().needsSecretService && !service) {
      // One failed start is enough to know: the other cases fail at once.
      if (serviceFailed) FAIL() << "no private Secret Service";
      serviceFailed = true;
      service = std::make_unique<PrivateSecretService>();
      serviceFailed = false;
    }
    store = GetParam().make(authentication);
  }

  // Each test names items of its own, since the keyring lives for the process.
  SecureItem item(const std::string& account, bool synchronizable = false,
                  std::optional<std::string> group = std::nullopt) const {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return {std::string("tolva.test.") + test->name() + "." + std::to_string(getpid()), account, synchronizable,
            std::move(group)};
  }

  static inline std::unique_ptr<PrivateSecretService> service;
  static inline bool serviceFailed = false;
  ScriptedAuthentication authentication;
  std::unique_ptr<SecureStore> store;
};

const std::vector<std::uint8_t> secretBytes = {0x00, 0x01, 0xFF, 0x00, 0x7F, 0x80, 0x0A, 0x00};
const SecureItemProtection plain{Accessibility::afterFirstUnlock, false};
const SecureItemProtection guarded{Accessibility::whenPasscodeSetThisDeviceOnly, true};

TEST_P(SecureStoreContractTest, AddReadRemoveKeepsBinaryBytesAndReportsEachStatus) {
  const auto key = item("master-key");
  EXPECT_EQ(store->find(key), status::itemNotFound);
  EXPECT_EQ(store->read(key, "why").status, status::itemNotFound);
  EXPECT_EQ(store->remove(key), status::itemNotFound);

  ASSERT_EQ(store->add(key, plain, secretBytes), status::success);
  EXPECT_EQ(store->add(key, plain, std::vector<std::uint8_t>{1, 2, 3}), status::duplicateItem);
  EXPECT_EQ(store->find(key), status::success);
  const auto read = store->read(key, "why");
  EXPECT_EQ(read.status, status::success);
  EXPECT_EQ(read.data, secretBytes);

  EXPECT_EQ(store->remove(key), status::success);
  EXPECT_EQ(store->find(key), status::itemNotFound);
  EXPECT_EQ(store->read(key, "why").status, status::itemNotFound);
}

TEST_P(SecureStoreContractTest, ItemsDifferBySynchronizableAndAccountAndGroupNarrowsQueries) {
  ASSERT_EQ(store->add(item("library-key", true, "team.shared"), plain, std::vector<std::uint8_t>{1}), status::success);
  ASSERT_EQ(store->add(item("library-key", false), plain, std::vector<std::uint8_t>{2}), status::success);
  ASSERT_EQ(store->add(item("library-key-left", false), plain, std::vector<std::uint8_t>{3}), status::success);

  EXPECT_EQ(store->read(item("library-key", true), "").data, std::vector<std::uint8_t>{1});
  EXPECT_EQ(store->read(item("library-key", true, "team.shared"), "").data, std::vector<std::uint8_t>{1});
  EXPECT_EQ(store->read(item("library-key", true, "other.group"), "").status, status::itemNotFound);
  EXPECT_EQ(store->read(item("library-key", false), "").data, std::vector<std::uint8_t>{2});
  EXPECT_EQ(store->read(item("library-key-left", false), "").data, std::vector<std::uint8_t>{3});

  EXPECT_EQ(store->remove(item("library-key", true)), status::success);
  EXPECT_EQ(store->find(item("library-key", false)), status::success);
}

TEST_P(SecureStoreContractTest, PresenceGuardedItemAsksWithTheReasonOnEveryRead) {
  const auto key = item("master-key");
  ASSERT_EQ(store->add(key, guarded, secretBytes), status::success);
  EXPECT_EQ(store->find(key), status::interactionNotAllowed);
  EXPECT_TRUE(authentication.reasonsAsked().empty());

  EXPECT_EQ(store->read(key, "Unlock your recordings and transcripts").data, secretBytes);
  EXPECT_EQ(store->read(key, "Show the recovery key").data, secretBytes);
  EXPECT_EQ(authentication.reasonsAsked(),
            (std::vector<std::string>{"Unlock your recordings and transcripts", "Show the recovery key"}));

  const std::pair<std::int32_t, std::int32_t> outcomes[] = {
      {AuthenticationStatus::userCancel, status::userCanceled},
      {AuthenticationStatus::systemCancel, status::userCanceled},
      {AuthenticationStatus::failed, status::authenticationFailed},
      {AuthenticationStatus::notInteractive, status::interactionNotAllowed},
  };
  for (const auto& [outcome, expected] : outcomes) {
    authentication.setOutcome(outcome);
    const auto read = store->read(key, "again");
    EXPECT_EQ(read.status, expected) << outcome;
    EXPECT_FALSE(read.data) << outcome;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SecureStoreContractTest,
    testing::Values(
        StoreKind{"InMemory",
                  [](LocalAuthentication& a) -> std::unique_ptr<SecureStore> {
                    return std::make_unique<InMemorySecureStore>(a);
                  },
                  false},
        StoreKind{"SecretService",
                  [](LocalAuthentication& a) -> std::unique_ptr<SecureStore> {
                    return std::make_unique<SecretServiceStore>(a);
                  },
                  true}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
