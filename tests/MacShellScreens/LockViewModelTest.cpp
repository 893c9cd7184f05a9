// The lock screen's model: a password is checked before the application is
// asked to unlock, a refused one says so, the states that check again need
// none, and only a confirmed start over starts over.
#include "MacShell/Quick/LockViewModel.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <atomic>

namespace tolva::MacShell {
namespace {

using Verdict = LockViewModel::Verdict;

struct Counts {
  std::atomic<int> checks = 0;
  int unlocks = 0;
  int startOvers = 0;
};

std::unique_ptr<LockViewModel> lockModel(Counts& counts, LockState state) {
  LockViewModel::Actions actions{[&counts](std::string& password) {
                                   ++counts.checks;
                                   return password == "right" ? Verdict::accepted : Verdict::rejected;
                                 },
                                 [&counts] { ++counts.unlocks; }, [&counts] { ++counts.startOvers; }};
  return std::make_unique<LockViewModel>(std::move(actions), state, BiometryKind::none);
}

TEST(LockViewModelTest, OnlyAnAcceptedPasswordAsksToUnlock) {
  Counts counts;
  auto model = lockModel(counts, LockState::locked);
  EXPECT_TRUE(model->asksPassword());
  EXPECT_TRUE(model->note().isEmpty());
  model->unlock("wrong");
  EXPECT_TRUE(model->isUnlocking());
  EXPECT_TRUE(model->unlockTitle().isEmpty());  // no button while the check runs
  ASSERT_TRUE(processEventsUntil([&] { return !model->isUnlocking(); }));
  EXPECT_EQ(counts.unlocks, 0);
  EXPECT_EQ(model->note(), "Tolva was not unlocked. Try again.");

  model->unlock("right");
  ASSERT_TRUE(processEventsUntil([&] { return counts.unlocks == 1; }));
  EXPECT_EQ(counts.checks, 2);
  EXPECT_TRUE(model->note().isEmpty());
  // The application moves to unlocking: no button, and a press does nothing.
  model->setState(LockState::unlocking, BiometryKind::none);
  model->unlock("right");
  processEventsFor(100);
  EXPECT_EQ(counts.checks, 2);
}

TEST(LockViewModelTest, CheckingAgainNeedsNoPassword) {
  for (const auto state : {LockState::passcodeMissing, LockState::keyMissing}) {
    Counts counts;
    auto model = lockModel(counts, state);
    EXPECT_FALSE(model->asksPassword());
    EXPECT_EQ(model->unlockTitle(), "Check Again");
    model->unlock({});
    EXPECT_EQ(counts.unlocks, 1);
    EXPECT_EQ(counts.checks, 0);
  }
}

TEST(LockViewModelTest, OnlyAConfirmedStartOverStartsOver) {
  Counts counts;
  auto model = lockModel(counts, LockState::keyMissing);
  ASSERT_TRUE(model->offersStartOver());
  model->askStartOver();
  EXPECT_TRUE(model->isConfirmingStartOver());
  EXPECT_EQ(counts.startOvers, 0);
  model->answerStartOver(false);
  EXPECT_FALSE(model->isConfirmingStartOver());
  EXPECT_EQ(counts.startOvers, 0);
  model->askStartOver();
  model->answerStartOver(true);
  EXPECT_EQ(counts.startOvers, 1);

  // Nothing to start over while the key is there.
  auto locked = lockModel(counts, LockState::locked);
  locked->askStartOver();
  EXPECT_FALSE(locked->isConfirmingStartOver());
}

}  // namespace
}  // namespace tolva::MacShell
