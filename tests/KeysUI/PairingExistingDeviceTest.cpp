#include "KeysUI/PairingExistingDevice.hpp"

#include "PairingTestSupport.hpp"

#include <gtest/gtest.h>

namespace tolva::KeysUI {
namespace {

using Testing::HeldCalls;
using Testing::ScriptedService;
using Kind = PairingExistingDevice::Step::Kind;
using Failure = PairingFailure::Kind;

const PairingAnswer firstAnswer{"TOLVA-KEY1.first", TolvaCore::Date{1000}};
const PairingAnswer freshAnswer{"TOLVA-KEY1.fresh", TolvaCore::Date{1500}};

struct ExistingDeviceTest : ::testing::Test {
  std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
  std::shared_ptr<HeldCalls> calls = std::make_shared<HeldCalls>();
  PairingExistingDevice model{service, calls};
  std::vector<PairingChange> changes;

  void SetUp() override {
    model.setObserver([this](PairingChange change) { changes.push_back(change); });
  }
};

TEST_F(ExistingDeviceTest, AnsweringShowsTheAnswerAndKeepsTheRequest) {
  model.setTypedCode(" TOLVA-ASK1.req\n");
  service->answers.push_back(firstAnswer);
  model.answerTypedCode();
  model.answerTypedCode();  // double submit while awaited
  EXPECT_TRUE(model.isWorking());
  calls->finishAll();
  EXPECT_EQ(service->answered, std::vector<std::string>{" TOLVA-ASK1.req\n"});
  EXPECT_EQ(model.step(), (PairingExistingDevice::Step{Kind::showAnswer, firstAnswer}));
  EXPECT_EQ(model.request(), " TOLVA-ASK1.req\n");
  EXPECT_EQ(model.typedCode(), "");
  EXPECT_FALSE(model.isWorking());

  model.answer("TOLVA-ASK1.other");  // an answer is on show: nothing
  EXPECT_EQ(calls->pending(), 0u);
}

TEST_F(ExistingDeviceTest, FailedAnswerStaysOnScanRequestWithTheTypedCode) {
  model.setTypedCode("nonsense");
  service->answers.push_back(PairingFailure(Failure::noKeyOnThisDevice));
  model.answerTypedCode();
  calls->finishAll();
  EXPECT_EQ(model.step().kind, Kind::scanRequest);
  EXPECT_EQ(model.failure()->kind, Failure::noKeyOnThisDevice);
  EXPECT_EQ(model.typedCode(), "nonsense");
  EXPECT_FALSE(model.request());
  model.makeNewCode();  // no request answered yet
  EXPECT_EQ(calls->pending(), 0u);
}

TEST_F(ExistingDeviceTest, NewCodeAnswersTheSameRequestAgainAndAFailureKeepsTheShownAnswer) {
  service->answers.push_back(firstAnswer);
  model.answer("REQ");
  calls->finishAll();

  service->answers.push_back(PairingFailure(Failure::failed, SyncUI::SyncFailure::noConnection));
  model.makeNewCode();
  calls->finishAll();
  EXPECT_EQ(model.step().answer, firstAnswer);
  EXPECT_TRUE(model.failure());

  service->answers.push_back(freshAnswer);
  model.makeNewCode();
  model.makeNewCode();  // while awaited
  calls->finishAll();
  EXPECT_EQ(service->answered, (std::vector<std::string>{"REQ", "REQ", "REQ"}));
  EXPECT_EQ(model.step().answer, freshAnswer);
  EXPECT_EQ(model.request(), "REQ");
  EXPECT_FALSE(model.failure());
}

TEST_F(ExistingDeviceTest, AnEqualAnswerNotifiesNoStepChange) {
  service->answers.push_back(firstAnswer);
  service->answers.push_back(firstAnswer);
  model.answer("REQ");
  calls->finishAll();
  changes.clear();
  model.makeNewCode();
  calls->finishAll();
  EXPECT_EQ(changes, (std::vector<PairingChange>{PairingChange::isWorking, PairingChange::isWorking}));
}

TEST(PairingFailureEquality, ComparesTheSyncFailureOnlyForFailed) {
  using SyncUI::SyncFailure;
  EXPECT_TRUE(sameFailure(std::nullopt, std::nullopt));
  EXPECT_FALSE(sameFailure(PairingFailure(Failure::expired), std::nullopt));
  EXPECT_TRUE(sameFailure(PairingFailure(Failure::expired, SyncFailure::cancelled), PairingFailure(Failure::expired)));
  EXPECT_FALSE(sameFailure(PairingFailure(Failure::failed, SyncFailure::cancelled), PairingFailure(Failure::failed)));
  EXPECT_FALSE(sameFailure(PairingFailure(Failure::expired), PairingFailure(Failure::unreadable)));
}

}  // namespace
}  // namespace tolva::KeysUI
