#include "KeysUI/PairingNewDevice.hpp"

#include "PairingTestSupport.hpp"

#include <gtest/gtest.h>

namespace tolva::KeysUI {
namespace {

using Testing::HeldCalls;
using Testing::ScriptedService;
using Kind = PairingNewDevice::Step::Kind;
using Failure = PairingFailure::Kind;

struct NewDeviceTest : ::testing::Test {
  std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
  std::shared_ptr<HeldCalls> calls = std::make_shared<HeldCalls>();
  PairingNewDevice model{service, calls};
  std::vector<PairingChange> changes;

  void SetUp() override {
    model.setObserver([this](PairingChange change) { changes.push_back(change); });
  }
  // Makes the request "ASK-1" and moves on to scanning the answer.
  void reachScanAnswer() {
    service->requests.push_back(std::string("ASK-1"));
    model.start();
    calls->finishAll();
    model.goToScanAnswer();
  }
};

TEST_F(NewDeviceTest, StartMakesOneRequestWhilePreparingAndIdleOnly) {
  EXPECT_EQ(model.step().kind, Kind::preparing);
  EXPECT_FALSE(model.requestCode());
  service->requests.push_back(std::string("TOLVA-ASK1.one"));
  model.start();
  model.start();  // a second start while the first is awaited
  EXPECT_TRUE(model.isWorking());
  ASSERT_EQ(calls->pending(), 1u);
  calls->finishAll();
  EXPECT_EQ(service->requestCalls, 1);
  EXPECT_EQ(model.step(), (PairingNewDevice::Step{Kind::showRequest, "TOLVA-ASK1.one"}));
  EXPECT_EQ(model.requestCode(), "TOLVA-ASK1.one");
  EXPECT_FALSE(model.isWorking());
  model.start();  // past preparing: nothing
  EXPECT_EQ(calls->pending(), 0u);
}

TEST_F(NewDeviceTest, FailedRequestStaysPreparingSoStartTriesAgain) {
  service->requests.push_back(PairingFailure(Failure::failed, SyncUI::SyncFailure::noConnection));
  model.start();
  calls->finishAll();
  EXPECT_EQ(model.step().kind, Kind::preparing);
  ASSERT_TRUE(model.failure());
  EXPECT_EQ(model.failure()->failure, SyncUI::SyncFailure::noConnection);
  EXPECT_FALSE(model.isWorking());
  service->requests.push_back(std::string("ASK-2"));
  model.start();
  calls->finishAll();
  EXPECT_EQ(model.step().kind, Kind::showRequest);
  EXPECT_FALSE(model.failure());
}

TEST_F(NewDeviceTest, AcceptOutsideScanAnswerOrWhileWorkingCallsNoService) {
  model.accept("KEY");  // preparing
  service->requests.push_back(std::string("ASK-1"));
  model.start();
  calls->finishAll();
  model.accept("KEY");  // showRequest
  EXPECT_EQ(calls->pending(), 0u);
  model.goToScanAnswer();
  service->accepts.push_back(std::nullopt);
  model.accept("KEY");
  model.accept("KEY");  // double submit while the first is awaited
  calls->finishAll();
  EXPECT_EQ(service->accepted, std::vector<std::string>{"KEY"});
}

TEST_F(NewDeviceTest, TypedCodeReachesTheServiceUnchangedAndIsKeptOnFailure) {
  reachScanAnswer();
  const std::string typed = "  TOLVA-KEY1.abc \n";
  model.setTypedCode(typed);
  service->accepts.push_back(PairingFailure(Failure::expired));
  model.acceptTypedCode();
  calls->finishAll();
  EXPECT_EQ(service->accepted, std::vector<std::string>{typed});
  EXPECT_EQ(model.step().kind, Kind::scanAnswer);
  EXPECT_EQ(model.typedCode(), typed);
  EXPECT_EQ(model.failure()->kind, Failure::expired);

  service->accepts.push_back(std::nullopt);
  model.acceptTypedCode();
  calls->finishAll();
  EXPECT_EQ(model.step().kind, Kind::done);
  EXPECT_EQ(model.typedCode(), "");
  EXPECT_FALSE(model.failure());
  EXPECT_FALSE(model.isWorking());
}

TEST_F(NewDeviceTest, BackToRequestShowsTheSameCodeAndClearsTheFailure) {
  model.backToRequest();  // no request yet
  EXPECT_EQ(model.step().kind, Kind::preparing);
  reachScanAnswer();
  service->accepts.push_back(PairingFailure(Failure::unreadable));
  model.accept("junk");
  calls->finishAll();
  model.backToRequest();
  EXPECT_EQ(model.step(), (PairingNewDevice::Step{Kind::showRequest, "ASK-1"}));
  EXPECT_FALSE(model.failure());
}

TEST_F(NewDeviceTest, StartAgainKeepsTheOldFailureUntilTheNewRequestEnds) {
  reachScanAnswer();
  model.setTypedCode("used");
  service->accepts.push_back(PairingFailure(Failure::alreadyUsed));
  model.acceptTypedCode();
  calls->finishAll();

  service->requests.push_back(std::string("ASK-2"));
  model.startAgain();
  EXPECT_EQ(model.step().kind, Kind::preparing);
  EXPECT_FALSE(model.requestCode());
  EXPECT_EQ(model.typedCode(), "");
  EXPECT_EQ(model.failure()->kind, Failure::alreadyUsed);
  calls->finishAll();
  EXPECT_EQ(model.step(), (PairingNewDevice::Step{Kind::showRequest, "ASK-2"}));
  EXPECT_EQ(model.requestCode(), "ASK-2");
  EXPECT_FALSE(model.failure());
}

TEST_F(NewDeviceTest, EqualValuesNotifyNoObserver) {
  model.setTypedCode("abc");
  model.setTypedCode("abc");
  model.goToScanAnswer();
  model.goToScanAnswer();
  EXPECT_EQ(changes, (std::vector<PairingChange>{PairingChange::typedCode, PairingChange::step}));
}

}  // namespace
}  // namespace tolva::KeysUI
