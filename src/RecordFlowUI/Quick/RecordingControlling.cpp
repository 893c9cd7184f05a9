#include "RecordFlowUI/Quick/RecordingControlling.hpp"

namespace tolva::RecordFlowUI {

// Out of line, so the interface's meta-object has one home.
RecordingControlling::~RecordingControlling() = default;

}  // namespace tolva::RecordFlowUI
