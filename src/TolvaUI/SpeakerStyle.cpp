#include "TolvaUI/SpeakerStyle.hpp"

#include "TolvaUI/Theme.hpp"

#include <array>

namespace tolva::TolvaUI {

SpeakerStyle SpeakerStyle::forSpeaker(std::int64_t number) {
  static constexpr std::array<SpeakerStyle, 6> palette = {{
      {Theme::accent, Shape::circle},
      {{138, 71, 8}, Shape::square},
      {{47, 93, 138}, Shape::diamond},
      {{62, 71, 68}, Shape::ring},
      {{107, 74, 140}, Shape::squareRing},
      {Theme::danger, Shape::diamondRing},
  }};
  return palette[static_cast<std::size_t>(((number % 6) + 6) % 6)];
}

SpeakerStyle::MarkerLook SpeakerStyle::markerLook(Shape shape, double size) {
  switch (shape) {
    case Shape::circle: return {false, 0, size / 2};
    case Shape::square: return {false, 0, 2};
    case Shape::diamond: return {false, 45, 0};
    case Shape::ring: return {true, 0, size / 2};
    case Shape::squareRing: return {true, 0, 2};
    case Shape::diamondRing: return {true, 45, 0};
  }
  return {};
}

}  // namespace tolva::TolvaUI
