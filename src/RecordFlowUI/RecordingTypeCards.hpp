#pragma once
#include "Modes/FeaturePolicy.hpp"
#include "TolvaCore/RecordingMode.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::RecordFlowUI {

// One card of the "New recording" screen.
struct TypeCard {
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::conversation;
  std::string systemImage;
  bool isPersonal = false;  // a circular icon tile
  std::string title;
  std::string detail;
  std::optional<std::string> facts;  // therapy wording only
  bool operator==(const TypeCard&) const = default;
};

// The cards of the modes the policy offers, in its order, in its wording.
std::vector<TypeCard> typeCards(const Modes::FeaturePolicy& features);

// The texts around the cards that follow the wording.
struct TypePickerTexts {
  std::string subtitle;
  std::string languageTitle;
  std::optional<std::string> languageFootnote;
  std::string importTitle;
  bool operator==(const TypePickerTexts&) const = default;
};
TypePickerTexts typePickerTexts(bool usesTherapyWording);

}  // namespace tolva::RecordFlowUI
