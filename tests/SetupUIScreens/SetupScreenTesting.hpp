#pragma once
// What the setup screen tests share: waiting for the screen to show a state,
// and reaching the sample and model behind it.
#include "ScreenTest/Screen.hpp"
#include "SetupUI/Screens/SetupSample.hpp"

#include <gtest/gtest.h>

#include <QQuickItem>

namespace tolva::SetupUI::Testing {

// Runs the screen's events until `done` holds, up to five seconds.
template <class Done>
bool waitFor(ScreenTest::Screen& screen, Done done) {
  for (int i = 0; i < 250 && !done(); ++i) screen.wait(20);
  return done();
}

inline SetupSample& sampleOf(ScreenTest::Screen& screen) { return *qobject_cast<SetupSample*>(screen.sample()); }
inline SetupModel& modelOf(ScreenTest::Screen& screen) { return *sampleOf(screen).model(); }

inline bool showsStep(ScreenTest::Screen& screen, SetupStep step) {
  return waitFor(screen, [&] { return modelOf(screen).flow().step() == step; });
}

inline bool shows(ScreenTest::Screen& screen, const QString& name, const QString& text) {
  return waitFor(screen, [&] { return screen.has(name) && screen.text(name) == text; });
}

inline bool visible(ScreenTest::Screen& screen, const QString& name) {
  return screen.has(name) && screen.item(name).isVisible();
}

// Clicks an item once it is shown and enabled.
inline void press(ScreenTest::Screen& screen, const QString& name) {
  ASSERT_TRUE(waitFor(screen, [&] {
    return visible(screen, name) && screen.item(name).isEnabled();
  })) << name.toStdString();
  screen.click(name);
}

}  // namespace tolva::SetupUI::Testing
