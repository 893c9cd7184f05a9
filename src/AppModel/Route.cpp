#include "AppModel/Route.hpp"

namespace tolva::AppModel {

std::vector<TolvaCore::Uuid> reviewedSessions(const Path& path) {
  std::vector<TolvaCore::Uuid> sessions;
  for (const auto& route : path) {
    if (const auto* review = std::get_if<Routes::Review>(&route)) sessions.push_back(review->id);
    if (const auto* quality = std::get_if<Routes::Quality>(&route)) sessions.push_back(quality->id);
  }
  return sessions;
}

}  // namespace tolva::AppModel
