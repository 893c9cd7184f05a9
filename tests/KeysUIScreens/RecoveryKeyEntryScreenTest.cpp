#include "ScreenTest/Screen.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"
#include "SyncUI/SampleSync.hpp"
#include "SyncUI/SampleSyncService.hpp"
#include "Vault/LibraryKey.hpp"
#include "Vault/RecoveryKey.hpp"
#include "Vault/RecoveryKeyError.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace tolva;
using ScreenTest::Screen;
using SyncUI::RecoveryKeyRejection;
using SyncUI::SyncTurnOnModel;

namespace {

// A sync service whose library has a real key: a typed key is read as the
// vault reads it (checksum included) and compared with the library's. A test
// can hold the call open to act while it is awaited.
class LibraryWithKey : public SyncUI::SampleSyncService {
 public:
  LibraryWithKey()
      : SampleSyncService(SyncUI::SyncStatus::off(), SyncUI::SampleSync::librarySummary(),
                          SyncUI::SampleSync::estimate(), false, [] { return TolvaCore::Date{}; }) {}

  const Vault::LibraryKey key = Vault::LibraryKey::generate();
  std::atomic<int> joinCalls = 0;

  void hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }

  void joinWithRecoveryKey(const std::string& text) override {
    ++joinCalls;
    {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [&] { return !held_; });
    }
    try {
      const auto typed = Vault::RecoveryKey::libraryKey(text);
      if (!std::ranges::equal(typed.seed(), key.seed()))
        throw RecoveryKeyRejection(RecoveryKeyRejection::Kind::notThisLibrary);
    } catch (const Vault::RecoveryKeyError&) {
      throw RecoveryKeyRejection(RecoveryKeyRejection::Kind::mistyped);
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
};

template <class Condition>
bool eventually(Screen& screen, Condition done) {
  for (int i = 0; i < 500 && !done(); ++i) screen.wait(10);
  return done();
}

bool shown(Screen& screen, const QString& name) { return screen.has(name) && screen.item(name).isVisible(); }

// The turn-on flow at its key step, over `service`.
SyncTurnOnModel& keyStep(Screen& screen, std::shared_ptr<LibraryWithKey> service) {
  auto* model = new SyncTurnOnModel(service, SyncUI::DeviceKind::mac, false, SyncUI::SyncChoices{}, true, "en_US",
                                    TolvaCore::Calendar::gregorian("UTC"), TolvaCore::Date{}, &screen.host().root());
  screen.host().root().setProperty("model", QVariant::fromValue(static_cast<QObject*>(model)));
  model->showRecoveryKeyEntry();
  EXPECT_TRUE(eventually(screen, [&] { return shown(screen, "recoveryKeyField"); }));
  return *model;
}

void enter(Screen& screen, const QString& text) { screen.item("recoveryKeyField").setProperty("text", text); }

// The right key with one character changed so that its checksum fails.
QString mistypedCopy(const std::string& right) {
  for (char replacement : Vault::RecoveryKey::alphabet) {
    std::string copy = right;
    if (copy[0] == replacement) continue;
    copy[0] = replacement;
    try {
      Vault::RecoveryKey::libraryKey(copy);
    } catch (const Vault::RecoveryKeyError& error) {
      if (error.kind() == Vault::RecoveryKeyError::Kind::mistyped) return QString::fromStdString(copy);
    }
  }
  ADD_FAILURE() << "every change kept the checksum";
  return {};
}

TEST(RecoveryKeyEntryScreen, TypingIsGroupedAndWhatCannotBeAKeyIsShownAtOnce) {
  Screen screen("sync.turnOn.keyMissing");
  keyStep(screen, std::make_shared<LibraryWithKey>());
  struct Case {
    QString typed, shows, count, problem;
  };
  const std::vector<Case> cases = {
      {"k7pq m2xd_9r", "K7PQ-M2XD-9R", "10 of 32", ""},
      {"ABCDEF1", "ABCD-EF1", "7 of 32",
       "Character 7, “1”, is not in any recovery key. Keys have no 0, 1, I or O; check that character against the "
       "key you saved."},
      {"ß é", "SSÉ", "3 of 32",
       "Character 3, “É”, is not in any recovery key. Keys have no 0, 1, I or O; check that character against the "
       "key you saved."},
      {QString(33, 'A'), "AAAA-AAAA-AAAA-AAAA-AAAA-AAAA-AAAA-AAAA-A", "33 of 32",
       "A recovery key has 32 letters and digits, and this has 33."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    enter(screen, c.typed);
    EXPECT_EQ(screen.property("recoveryKeyField", "text").toString(), c.shows);
    EXPECT_EQ(screen.text("recoveryKeyCount"), c.count);
    EXPECT_EQ(shown(screen, "keyProblem") ? screen.text("keyProblem") : QString(), c.problem);
  }
}

TEST(RecoveryKeyEntryScreen, AWrongChecksumAndAnotherLibrarysKeyAreToldApartAndTheRightKeyJoins) {
  Screen screen("sync.turnOn.keyMissing");
  auto service = std::make_shared<LibraryWithKey>();
  auto& model = keyStep(screen, service);
  const std::string right = Vault::RecoveryKey::text(service->key);

  enter(screen, mistypedCopy(right));
  screen.click("useKeyButton");
  ASSERT_TRUE(eventually(screen, [&] { return shown(screen, "keyProblem"); }));
  EXPECT_EQ(screen.text("keyProblem"), "This key has a typing mistake somewhere. Check it against the key you saved.");

  enter(screen, QString::fromStdString(Vault::RecoveryKey::text(Vault::LibraryKey::generate())).toLower());
  EXPECT_FALSE(shown(screen, "keyProblem"));  // a new entry clears the refusal
  screen.click("useKeyButton");
  ASSERT_TRUE(eventually(screen, [&] { return shown(screen, "keyProblem"); }));
  EXPECT_EQ(screen.text("keyProblem"),
            "This is a recovery key, but not the key of the library in iCloud. Check that it is the latest one you "
            "saved.");

  enter(screen, QString::fromStdString(right));
  screen.click("useKeyButton");
  ASSERT_TRUE(eventually(screen, [&] { return model.isFinished(); }));
  EXPECT_EQ(model.outcome(), SyncTurnOnModel::Outcome::joinedLibrary);
  EXPECT_EQ(service->joinCalls, 3);
}

TEST(RecoveryKeyEntryScreen, AKeyIsSubmittedOnlyWhileUseIsEnabled) {
  Screen screen("sync.turnOn.keyMissing");
  auto service = std::make_shared<LibraryWithKey>();
  auto& model = keyStep(screen, service);
  EXPECT_FALSE(screen.property("useKeyButton", "enabled").toBool());
  screen.click("useKeyButton");

  enter(screen, QString::fromStdString(Vault::RecoveryKey::text(service->key)));
  service->hold();
  screen.click("useKeyButton");
  ASSERT_TRUE(eventually(screen, [&] { return model.isWorking(); }));
  EXPECT_FALSE(screen.property("useKeyButton", "enabled").toBool());
  // Neither a second press nor Return in the field sends the key again.
  screen.click("useKeyButton");
  screen.host().window().requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen.host().window()));
  screen.item("recoveryKeyField").forceActiveFocus();
  QTest::keyClick(&screen.host().window(), Qt::Key_Return);
  screen.wait(50);
  service->release();
  ASSERT_TRUE(eventually(screen, [&] { return model.isFinished(); }));
  EXPECT_EQ(service->joinCalls, 1);
}

}  // namespace
