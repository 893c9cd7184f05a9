#include "Tolva/WindowSet.hpp"

#include <QQuickWindow>

namespace tolva::Tolva {

void WindowSet::add(const std::string& id, QQuickWindow& window) { windows_[id] = &window; }

QQuickWindow* WindowSet::window(const std::string& id) const {
  const auto found = windows_.find(id);
  return found == windows_.end() ? nullptr : found->second;
}

void WindowSet::open(const std::string& id) {
  auto* window = this->window(id);
  if (!window) return;
  window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->requestActivate();
}

bool WindowSet::anyVisible() const {
  for (const auto& [id, window] : windows_)
    if (window->isVisible()) return true;
  return false;
}

}  // namespace tolva::Tolva
