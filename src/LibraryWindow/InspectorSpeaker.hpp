#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tolva::LibraryWindow {

// One speaker as the recording inspector lists it.
struct InspectorSpeaker {
  struct Owner {
    bool operator==(const Owner&) const = default;
  };
  struct Numbered {
    std::int64_t number = 0;
    bool operator==(const Numbered&) const = default;
  };
  struct Lecturer {
    bool operator==(const Lecturer&) const = default;
  };
  struct Audience {
    bool operator==(const Audience&) const = default;
  };
  using Role = std::variant<Owner, Numbered, Lecturer, Audience>;

  std::int64_t id = 0;
  Role role;
  std::optional<std::string> name;  // none when the speaker has none
  double speakingSeconds = 0;
  std::int64_t styleIndex = 0;

  // A name of white space and line breaks only is stored as none; any other
  // name is kept as given, untrimmed.
  static InspectorSpeaker make(std::int64_t id, Role role, std::optional<std::string> name, double speakingSeconds,
                               std::int64_t styleIndex);

  bool operator==(const InspectorSpeaker&) const = default;
};

// The inspector's speaker rules. Pure functions; safe from any thread.
namespace SpeakerRules {

inline constexpr std::size_t shownAtFirst = 3;

// "You", "Speaker %lld" with the role's number, "Lecturer", "Audience".
std::string label(const InspectorSpeaker::Role& role, const std::string& language = "en");
// Every speaker once all are shown, else the first three.
std::vector<InspectorSpeaker> shown(const std::vector<InspectorSpeaker>& speakers, bool showsAll);
// The ones after the first three, none once all are shown.
std::vector<InspectorSpeaker> hidden(const std::vector<InspectorSpeaker>& speakers, bool showsAll);
// What a committed name field sends: the draft trimmed of white space and
// line breaks, or none when that equals the current name (none counting as "").
std::optional<std::string> rename(const std::string& draft, const std::optional<std::string>& current);
// White space and line breaks trimmed at both ends.
std::string trimmed(const std::string& text);

}  // namespace SpeakerRules

}  // namespace tolva::LibraryWindow
