#pragma once
#include "TolvaUI/Color.hpp"

#include <cstdint>

namespace tolva::TolvaUI {

// How a speaker is drawn: a colour and a mark shape, so that speakers stay
// apart for readers who cannot tell the colours apart.
struct SpeakerStyle {
  enum class Shape { circle, square, diamond, ring, squareRing, diamondRing };

  Color color;
  Shape shape = Shape::circle;

  // One of six styles; every number, negative ones included, lands on one,
  // so the seventh speaker looks like the first.
  static SpeakerStyle forSpeaker(std::int64_t number);

  // How a marker of `size` points draws `shape`: an outline only for the ring
  // shapes, diamonds as squares turned by 45 degrees.
  struct MarkerLook {
    bool isRing = false;
    double rotation = 0;
    double cornerRadius = 0;
    bool operator==(const MarkerLook&) const = default;
  };
  static MarkerLook markerLook(Shape shape, double size);

  bool operator==(const SpeakerStyle&) const = default;
};

}  // namespace tolva::TolvaUI
