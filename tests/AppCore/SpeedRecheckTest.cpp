#include "AppCore/SpeedRecheck.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace tolva::AppCore {
namespace {

using State = SpeedRecheck::State;
using DeviceCapacity::DeviceAssessment;
using DeviceCapacity::TranscriptionBlocker;

DeviceAssessment assessed(bool tooSlow) {
  DeviceAssessment assessment;
  if (tooSlow) {
    assessment.tier = DeviceCapacity::DeviceTier::readsAndRecordsOnly;
    assessment.blocker = TranscriptionBlocker{TranscriptionBlocker::TooSlow{90}};
  }
  return assessment;
}

LanguagePacks::LanguagePack tinyPack() {
  LanguagePacks::LanguagePack pack;
  pack.id = "tiny-en";
  pack.modelID = "tiny";
  return pack;
}

// A recheck over scripted actions: the measurement stores a check made on
// "Debian 12" with the pack's model, as the model preparer does.
struct Scripted {
  std::shared_ptr<SpeedRecords> speeds = std::make_shared<SpeedRecords>(std::make_shared<Platform::InMemoryPreferences>());
  std::optional<LanguagePacks::LanguagePack> pack = tinyPack();
  bool busy = false;
  bool tooSlowBefore = true;
  bool tooSlowAfter = false;
  bool measureFails = false;
  std::atomic<int> measured = 0;
  std::atomic<bool> finished = false;
  int changes = 0;
  std::vector<State> states;
  std::unique_ptr<SpeedRecheck> recheck;

  explicit Scripted(std::optional<double> forced = std::nullopt) {
    if (forced) speeds = std::make_shared<SpeedRecords>(std::make_shared<Platform::InMemoryPreferences>(), forced);
  }

  SpeedRecheck& make() {
    recheck = std::make_unique<SpeedRecheck>(
        speeds, "Debian 12",
        SpeedRecheck::Actions{
            .pack = [this] { return pack; },
            .assessment = [this] { return assessed(measured > 0 ? tooSlowAfter : tooSlowBefore); },
            .measure =
                [this](const LanguagePacks::LanguagePack& measuredPack, TolvaCore::StopToken) {
                  ++measured;
                  if (measureFails) throw std::runtime_error("no speed");
                  auto record = speeds->record(measuredPack.id);
                  record.record(1, 0.01, 3, TolvaCore::Date{}, "Debian 12", measuredPack.modelID);
                  speeds->save(measuredPack.id, record);
                },
            .isBusy = [this] { return busy; },
            .onChange = [this] { ++changes; finished = true; }});
    QObject::connect(recheck.get(), &SpeedRecheck::stateChanged, [this] { states.push_back(recheck->state()); });
    return *recheck;
  }

  void storeCheck(const std::string& build, const std::string& model,
                  std::optional<std::string> mark = std::nullopt) {
    DeviceCapacity::PackSpeedRecord record;
    record.record(1, 0.01, 3, TolvaCore::Date{}, build, model);
    record.automaticRecheck = std::move(mark);
    speeds->save("tiny-en", record);
  }
};

TEST(SpeedRecheckTest, CheckAgainMeasuresOnlyForATooSlowDeviceThatIsFree) {
  struct Case {
    const char* name;
    std::function<void(Scripted&)> setUp;
    int measured;
    std::vector<State> states;
  };
  const std::vector<Case> cases = {
      {"no longer too slow", [](Scripted& s) { s.tooSlowBefore = false; }, 0, {}},
      {"busy", [](Scripted& s) { s.busy = true; }, 0, {State::failed}},
      {"no pack", [](Scripted& s) { s.pack.reset(); }, 0, {State::failed}},
      {"measurement fails", [](Scripted& s) { s.measureFails = true; }, 1, {State::running, State::failed}},
      {"still too slow", [](Scripted& s) { s.tooSlowAfter = true; }, 1, {State::running, State::stillTooSlow}},
      {"fast enough now", [](Scripted&) {}, 1, {State::running, State::idle}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted s;
    c.setUp(s);
    auto& recheck = s.make();
    recheck.run();
    if (c.measured > 0) {
      ASSERT_TRUE(processEventsUntil([&] { return s.finished.load(); }));
      EXPECT_EQ(s.changes, 1);
    } else {
      processEventsFor(50);
      EXPECT_EQ(s.changes, 0);
    }
    EXPECT_EQ(s.measured, c.measured);
    EXPECT_EQ(s.states, c.states);
  }
}

TEST(SpeedRecheckTest, ASecondRequestWhileMeasuringIsIgnored) {
  Scripted s;
  s.storeCheck("Debian 11", "tiny");
  std::promise<void> release;
  auto released = release.get_future().share();
  std::atomic<int> measured = 0;
  std::atomic<bool> finished = false;
  SpeedRecheck recheck(s.speeds, "Debian 12",
                       {.pack = [&] { return s.pack; },
                        .assessment = [] { return assessed(true); },
                        .measure = [&](const LanguagePacks::LanguagePack&, TolvaCore::StopToken) {
                          ++measured;
                          released.wait();
                        },
                        .isBusy = [] { return false; },
                        .onChange = [&] { finished = true; }});
  recheck.run();
  recheck.run();
  recheck.recheckAutomatically();
  EXPECT_EQ(recheck.state(), State::running);
  release.set_value();
  ASSERT_TRUE(processEventsUntil([&] { return finished.load(); }));
  EXPECT_EQ(measured, 1);
  EXPECT_EQ(recheck.state(), State::stillTooSlow);
  EXPECT_EQ(s.speeds->record("tiny-en").automaticRecheck, std::nullopt);
}

TEST(SpeedRecheckTest, AutomaticRecheckRunsOncePerSystemBuildAndModel) {
  struct Case {
    const char* name;
    std::function<void(Scripted&)> setUp;
    std::optional<double> forced;
    bool measures;
  };
  const std::vector<Case> cases = {
      {"never checked", [](Scripted&) {}, {}, false},
      {"checked on this build and model", [](Scripted& s) { s.storeCheck("Debian 12", "tiny"); }, {}, false},
      {"checked on another build", [](Scripted& s) { s.storeCheck("Debian 11", "tiny"); }, {}, true},
      {"checked with another model", [](Scripted& s) { s.storeCheck("Debian 12", "base"); }, {}, true},
      {"already rechecked for this pair",
       [](Scripted& s) { s.storeCheck("Debian 11", "tiny", "Debian 12|tiny"); }, {}, false},
      {"busy", [](Scripted& s) { s.storeCheck("Debian 11", "tiny"); s.busy = true; }, {}, false},
      {"no pack", [](Scripted& s) { s.storeCheck("Debian 11", "tiny"); s.pack.reset(); }, {}, false},
      {"a forced speed", [](Scripted& s) { s.storeCheck("Debian 11", "tiny"); }, 20.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted s(c.forced);
    c.setUp(s);
    auto& recheck = s.make();
    recheck.recheckAutomatically();
    if (!c.measures) {
      processEventsFor(50);
      EXPECT_EQ(s.measured, 0);
      EXPECT_TRUE(s.states.empty());
      continue;
    }
    ASSERT_TRUE(processEventsUntil([&] { return s.finished.load(); }));
    EXPECT_EQ(s.measured, 1);
    EXPECT_EQ(s.states, (std::vector<State>{State::running, State::idle}));
    // The mark outlives the new check, so the next launch leaves the pair alone.
    EXPECT_EQ(s.speeds->record("tiny-en").automaticRecheck, "Debian 12|tiny");
    s.speeds->save("tiny-en", [&] {
      auto record = s.speeds->record("tiny-en");
      record.systemBuild = "Debian 11";  // as if the check had failed to store
      return record;
    }());
    recheck.recheckAutomatically();
    processEventsFor(50);
    EXPECT_EQ(s.measured, 1);
  }
}

}  // namespace
}  // namespace tolva::AppCore
