#pragma once
#include <cstdint>
#include <optional>

namespace tolva::SystemAudio {

// Judges a system-sound capture from periodic observations: whether it
// hears, and when it should be torn down and built again (no buffers, a
// rate far from the announced one, silence while the source plays). Stall
// and silence rebuilds are limited; then the verdict stays. A plain value;
// its owner calls it from one context at a time.
struct TapWatchdog {
  struct Configuration {
    double silenceSeconds = 3.0;
    double stallSeconds = 2.0;
    double rateWindowSeconds = 4.0;
    double rateTolerance = 0.1;
    int maxSilenceRebuilds = 2;
    int maxStallRebuilds = 3;
    bool operator==(const Configuration&) const = default;
  };

  enum class Hearing { waiting, hearing, nothingPlaying, notHearing, stalled };

  struct RebuildReason {
    enum class Kind { noBuffers, wrongRate, silentWhileOthersPlay };
    Kind kind = Kind::noBuffers;
    double measured = 0;  // frames per second, for wrongRate
    bool operator==(const RebuildReason&) const = default;
  };

  struct Observation {
    double time = 0;
    std::int64_t frames = 0;  // since the previous observation
    bool heardSound = false;
    bool othersPlaying = false;
  };

  struct Decision {
    Hearing hearing = Hearing::waiting;
    std::optional<RebuildReason> rebuild;
    bool operator==(const Decision&) const = default;
  };

  Configuration configuration;
  Hearing hearing = Hearing::waiting;
  double nominalRate = 0;  // 0 or less: no rate test
  double lastBuffer = 0;
  std::optional<double> rateWindowStart;
  std::int64_t rateWindowFrames = 0;
  std::optional<double> silentSince;
  int silenceRebuilds = 0;
  int stallRebuilds = 0;

  TapWatchdog(Configuration configuration, double nominalRate, double now)
      : configuration(configuration), nominalRate(nominalRate), lastBuffer(now) {}

  // Observations come in time order.
  Decision observe(const Observation& observation);

  // A new capture: the rate and the last buffer time start again, the
  // verdict and the rebuild counts stay.
  void restart(double nominalRate, double now);
};

}  // namespace tolva::SystemAudio
