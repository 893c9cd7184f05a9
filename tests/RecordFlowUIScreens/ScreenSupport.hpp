#pragma once
#include "ScreenRuntime/ManualScreenClock.hpp"
#include "ScreenTest/Screen.hpp"
#include "TolvaCore/Date.hpp"

#include <QQuickItem>

#include <chrono>

namespace tolva::RecordFlowUI::Testing {

// Puts a model of the test's own on the loaded screen.
template <class Model>
Model& use(ScreenTest::Screen& screen, Model* model) {
  model->setParent(&screen.host().root());
  screen.host().root().setProperty("model", QVariant::fromValue(static_cast<QObject*>(model)));
  screen.wait(10);
  return *model;
}

// A screen clock and a wall clock that move together.
struct Clocks {
  ScreenRuntime::ManualScreenClock clock;
  TolvaCore::Date start = TolvaCore::Date::fromUnixSeconds(1'796'300'000);
  std::function<TolvaCore::Date()> wallNow = [this] {
    return start.advanced(std::chrono::duration<double>(clock.now().time_since_epoch()).count());
  };
  void advance(double seconds) {
    clock.advance(std::chrono::duration_cast<ScreenRuntime::ScreenClock::Duration>(
        std::chrono::duration<double>(seconds)));
  }
};

}  // namespace tolva::RecordFlowUI::Testing
