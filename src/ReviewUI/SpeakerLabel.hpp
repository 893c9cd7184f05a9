#pragma once
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/SpeakerRole.hpp"
#include "TolvaUI/SpeakerStyle.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tolva::ReviewUI {

using TolvaCore::SpeakerID;
using TolvaCore::SpeakerRole;

// How a voice is labelled on every review screen.
struct SpeakerLabel {
  struct Named {
    std::string name;  // shown as it is, never translated
    bool operator==(const Named&) const = default;
  };
  struct Numbered {
    std::int64_t number;  // counted from 1
    bool operator==(const Numbered&) const = default;
  };
  enum class Fixed { you, lecturer, audience, unknown };

  std::variant<Named, Numbered, Fixed> value;

  // The text key to look up ("Speaker %lld", "You", …); none for a name.
  std::optional<std::string> localizedKey() const;
  // The text in `language` ("en" when shown on screen in English).
  std::string string(std::string_view language = "en") const;

  bool operator==(const SpeakerLabel&) const = default;
};

// What is known of one voice.
struct SpeakerInfo {
  std::optional<std::string> name;
  SpeakerRole role = SpeakerRole::participant;
  bool operator==(const SpeakerInfo&) const = default;
  // {"name"?, "role"}; no name writes only "role".
  TolvaCore::Json toJson() const;
  static SpeakerInfo fromJson(const TolvaCore::Json& json);
};

// One voice as a transcript lists it.
struct ReviewSpeaker {
  SpeakerID id;
  SpeakerLabel label;
  SpeakerRole role = SpeakerRole::participant;
  std::int64_t styleIndex = 0;

  TolvaUI::SpeakerStyle style() const { return TolvaUI::SpeakerStyle::forSpeaker(styleIndex); }
  bool operator==(const ReviewSpeaker&) const = default;
};

namespace SpeakerPresentation {
// A name that is not blank; else "You", "Lecturer" or "Audience" by role;
// else the voice's number (id + 1). Never `unknown`.
SpeakerLabel label(SpeakerID speaker, const std::optional<SpeakerInfo>& info);
}  // namespace SpeakerPresentation

}  // namespace tolva::ReviewUI
