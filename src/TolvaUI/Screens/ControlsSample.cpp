#include "TolvaUI/Screens/ControlsSample.hpp"

namespace tolva::TolvaUI {

void ControlsSample::setCount(qint64 count) {
  if (count == count_) return;
  count_ = count;
  emit countChanged();
}

void ControlsSample::setSelectedChip(int chip) {
  if (chip == selectedChip_) return;
  selectedChip_ = chip;
  emit selectedChipChanged();
}

void ControlsSample::pressPrimary() {
  ++primaryPresses_;
  emit primaryPressesChanged();
}

}  // namespace tolva::TolvaUI
