#include "ReviewUI/SpeakerLabel.hpp"

#include "ReviewUI/ReviewStrings.hpp"
#include "TolvaCore/TextTrimming.hpp"

namespace tolva::ReviewUI {

std::optional<std::string> SpeakerLabel::localizedKey() const {
  if (std::holds_alternative<Named>(value)) return std::nullopt;
  if (std::holds_alternative<Numbered>(value)) return "Speaker %lld";
  switch (std::get<Fixed>(value)) {
    case Fixed::you: return "You";
    case Fixed::lecturer: return "Lecturer";
    case Fixed::audience: return "Audience";
    case Fixed::unknown: break;
  }
  return "Unknown speaker";
}

std::string SpeakerLabel::string(std::string_view language) const {
  if (const auto* named = std::get_if<Named>(&value)) return named->name;
  if (const auto* numbered = std::get_if<Numbered>(&value))
    return localizedNumber("Speaker %lld", numbered->number, language);
  return localized(*localizedKey(), language);
}

TolvaCore::Json SpeakerInfo::toJson() const {
  TolvaCore::Json json = {{"role", TolvaCore::rawValue(role)}};
  TolvaCore::putOptional(json, "name", name);
  return json;
}

SpeakerInfo SpeakerInfo::fromJson(const TolvaCore::Json& json) {
  return {TolvaCore::optional<std::string>(json, "name"), TolvaCore::required<SpeakerRole>(json, "role")};
}

SpeakerLabel SpeakerPresentation::label(SpeakerID speaker, const std::optional<SpeakerInfo>& info) {
  if (info && info->name) {
    const auto trimmed = TolvaCore::trimmingWhitespaceAndNewlines(*info->name);
    if (!trimmed.empty()) return {SpeakerLabel::Named{std::string(trimmed)}};
  }
  if (info) {
    switch (info->role) {
      case SpeakerRole::owner: return {SpeakerLabel::Fixed::you};
      case SpeakerRole::lecturer: return {SpeakerLabel::Fixed::lecturer};
      case SpeakerRole::audience: return {SpeakerLabel::Fixed::audience};
      case SpeakerRole::participant: break;
    }
  }
  return {SpeakerLabel::Numbered{speaker.rawValue + 1}};
}

}  // namespace tolva::ReviewUI
