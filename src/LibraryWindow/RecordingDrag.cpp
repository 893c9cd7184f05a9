#include "LibraryWindow/RecordingDrag.hpp"

namespace tolva::LibraryWindow::RecordingDrag {

std::string payload(const TolvaCore::Uuid& recording) { return std::string(prefix) + recording.text(); }

std::vector<TolvaCore::Uuid> recordings(const std::vector<std::string>& texts) {
  std::vector<TolvaCore::Uuid> ids;
  for (const auto& text : texts) {
    if (!std::string_view(text).starts_with(prefix)) continue;
    if (const auto id = TolvaCore::Uuid::parse(std::string_view(text).substr(prefix.size()))) ids.push_back(*id);
  }
  return ids;
}

}  // namespace tolva::LibraryWindow::RecordingDrag
