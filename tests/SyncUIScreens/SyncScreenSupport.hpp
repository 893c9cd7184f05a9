#pragma once
#include "ScreenTest/Screen.hpp"

#include <QQuickItem>

#include <functional>

namespace tolva::SyncUI::Testing {

template <class Model>
Model& modelOf(ScreenTest::Screen& screen) {
  return *qobject_cast<Model*>(screen.host().root().property("model").value<QObject*>());
}

// Runs the screen's events until `done` holds or about five seconds pass.
inline bool waitFor(ScreenTest::Screen& screen, const std::function<bool()>& done) {
  for (int i = 0; i < 250 && !done(); ++i) screen.wait(20);
  return done();
}

inline bool shown(ScreenTest::Screen& screen, const QString& name) {
  return screen.has(name) && screen.item(name).isVisible();
}

}  // namespace tolva::SyncUI::Testing
