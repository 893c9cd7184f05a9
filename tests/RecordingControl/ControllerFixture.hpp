#pragma once
// A recorder controller over a scripted recorder, with a manual wall clock,
// a manual screen clock for the free-space checks, a free-space answer the
// test sets, and the diagnostics events it writes.
#include "Platform/SleepInhibitor/MemorySleepInhibitor.hpp"
#include "RecordingControl/RecorderController.hpp"
#include "ScreenRuntime/ManualScreenClock.hpp"
#include "ScriptedRecorder.hpp"
#include "Support/EventLoop.hpp"
#include "TolvaCore/ManualClock.hpp"

#include <gtest/gtest.h>

#include <atomic>

namespace tolva::RecordingControl::Testing {

using Event = Capture::RecorderEvent;
using Kind = AppServices::DiagnosticEvent::Kind;
using Phase = RecorderController::Phase;
using Space = RecorderController::Space;

class ControllerTest : public ::testing::Test {
 protected:
  ScreenRuntime::EngineCalls calls;
  ScreenRuntime::ManualScreenClock screenClock;
  TolvaCore::ManualClock wall{TolvaCore::Date{5000}};
  Platform::MemorySleepInhibitor keepAwake;
  std::shared_ptr<ScriptedRecorder> recorder = std::make_shared<ScriptedRecorder>();
  std::atomic<std::int64_t> freeBytes = 10'000'000'000;
  std::atomic<int> spaceQueries = 0;
  bool callInProgress = false;
  std::vector<AppServices::DiagnosticEvent> diagnostics;
  int outsideChanges = 0;
  std::unique_ptr<RecorderController> controller = make(true);

  std::unique_ptr<RecorderController> make(bool watchesSpace) {
    RecorderController::FreeSpace query;
    if (watchesSpace)
      query = [this]() -> std::optional<std::int64_t> {
        ++spaceQueries;
        const auto bytes = freeBytes.load();
        return bytes < 0 ? std::nullopt : std::optional(bytes);
      };
    auto made = std::make_unique<RecorderController>(
        recorder, query, std::chrono::seconds(30), [this] { return callInProgress; },
        RecorderController::Services{&calls, &screenClock, &wall, &keepAwake,
                                     [this](const AppServices::DiagnosticEvent& event) {
                                       diagnostics.push_back(event);
                                     }});
    made->setOnOutsideChange([this] { ++outsideChanges; });
    return made;
  }

  // Lets every recorder call handed over so far complete on the main thread.
  void settleCalls() {
    calls.waitForWorkers();
    processEventsFor(5);
  }

  // Sends events and waits until the controller has applied them: a refused
  // segment with a mark code follows them, and its diagnostics entry is
  // taken out again.
  void send(std::vector<Event> events) {
    static std::int64_t mark = -1000;
    const auto code = --mark;
    for (auto& event : events) recorder->queue.yield(std::move(event));
    recorder->queue.yield({Event::SegmentFileRefused{code}});
    auto seen = [&] {
      return std::ranges::any_of(diagnostics, [&](const auto& event) { return event.state == code; });
    };
    ASSERT_TRUE(processEventsUntil(seen));
    std::erase_if(diagnostics, [&](const auto& event) { return event.state == code; });
  }
  void send(Event event) { send(std::vector<Event>{std::move(event)}); }
  static Event elapsed(double seconds) { return {Event::Elapsed{TolvaCore::Ticks(seconds * 48'000)}}; }
  static Event failed(Capture::RecorderError error) { return {Event::Failed{error}}; }

  void startRecording() {
    controller->start();
    ASSERT_TRUE(processEventsUntil([&] { return controller->phase() == Phase::plain(Phase::Case::recording); }));
    settleCalls();
  }

  void finishRecording() {
    bool done = false;
    controller->finish([&] { done = true; });
    ASSERT_TRUE(processEventsUntil([&] { return done; }));
  }

  std::vector<Kind> kinds() const {
    std::vector<Kind> found;
    for (const auto& event : diagnostics) found.push_back(event.kind);
    return found;
  }
  const AppServices::DiagnosticEvent& last(Kind kind) const {
    for (auto event = diagnostics.rbegin(); event != diagnostics.rend(); ++event)
      if (event->kind == kind) return *event;
    throw std::logic_error("no such event");
  }

  static TolvaCore::RecordingManifest manifestWith(int segments) {
    std::vector<TolvaCore::RecordingSegment> list;
    for (int i = 0; i < segments; ++i)
      list.push_back({"segment-000" + std::to_string(i + 1) + ".caf", i * 48'000LL, 48'000, 48'000, 48'000});
    return TolvaCore::RecordingManifest::singleTrack(TolvaCore::RecordingSource::recordedInApp, list, {}, {},
                                                     std::nullopt, false, TolvaCore::Date{5000});
  }
};

}  // namespace tolva::RecordingControl::Testing
