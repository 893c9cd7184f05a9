#include "LibraryWindow/Quick/PlaybackControlling.hpp"

#include "LibraryUI/LibraryFormat.hpp"

#include <algorithm>

namespace tolva::LibraryWindow {

QString PlaybackControlling::positionText() const {
  return QString::fromStdString(LibraryUI::PlayerClock::text(positionSeconds()));
}

QString PlaybackControlling::durationText() const {
  return QString::fromStdString(LibraryUI::PlayerClock::text(durationSeconds()));
}

double PlaybackControlling::sliderEnd() const { return std::max(durationSeconds(), 1.0); }

}  // namespace tolva::LibraryWindow
