#include "RecordFlowUI/MeetingSetup.hpp"

namespace tolva::RecordFlowUI {

std::string participantsText(std::optional<std::int64_t> participants) {
  return participants ? "About " + std::to_string(*participants) : "Not given";
}

}  // namespace tolva::RecordFlowUI
