#include "Platform/NetworkConditions/FixedNetwork.hpp"

#include <vector>

namespace tolva::Platform {

FixedNetwork::FixedNetwork(NetworkCondition condition) : state_(std::make_shared<State>()) {
  state_->condition = condition;
}

NetworkCondition FixedNetwork::current() const {
  std::lock_guard lock(state_->mutex);
  return state_->condition;
}

NetworkChanges FixedNetwork::changes() {
  auto queue = std::make_shared<NetworkChanges::Queue>();
  std::uint64_t id = 0;
  NetworkCondition now;
  {
    std::lock_guard lock(state_->mutex);
    id = state_->nextId++;
    state_->observers.emplace(id, queue);
    now = state_->condition;
  }
  queue->yield(now);
  // The stream may outlive the monitor; then there is nothing to leave.
  return NetworkChanges(queue, [weak = std::weak_ptr<State>(state_), id] {
    if (const auto state = weak.lock()) {
      std::lock_guard lock(state->mutex);
      state->observers.erase(id);
    }
  });
}

void FixedNetwork::set(NetworkCondition condition) {
  std::vector<std::shared_ptr<NetworkChanges::Queue>> readers;
  {
    std::lock_guard lock(state_->mutex);
    state_->condition = condition;
    for (const auto& [id, queue] : state_->observers) readers.push_back(queue);
  }
  for (const auto& queue : readers) queue->yield(condition);
}

}  // namespace tolva::Platform
