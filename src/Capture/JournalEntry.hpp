#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/RecordingSegment.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <string>
#include <variant>

namespace tolva::Capture {

// One line of a track's journal: something that changed what the track
// holds on disk. Written as {"<case>": {labelled values}}.
struct JournalEntry {
  struct Started {
    TolvaCore::Date at;
    double sampleRate = 48000;
    bool operator==(const Started&) const = default;
  };
  struct Opened {
    std::string fileName;
    TolvaCore::Ticks startTick = 0;
    bool operator==(const Opened&) const = default;
  };
  struct Closed {
    TolvaCore::RecordingSegment segment;
    bool operator==(const Closed&) const = default;
  };
  struct Gap {
    TolvaCore::SampleRange range;
    bool operator==(const Gap&) const = default;
  };
  struct MarkerSet {
    TolvaCore::Marker marker;
    bool operator==(const MarkerSet&) const = default;
  };

  std::variant<Started, Opened, Closed, Gap, MarkerSet> value;

  bool operator==(const JournalEntry&) const = default;

  TolvaCore::Json toJson() const;
  // Exactly one of "started", "opened", "closed", "gap", "marker" must be a
  // key (others are ignored), with every value of its case; throws
  // TolvaCore::DecodingError otherwise.
  static JournalEntry fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Capture
