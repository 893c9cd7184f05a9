#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tolva::SystemAudio {

// What a system sound tap listens to: one application (by its AudioApp id),
// or every process except our own.
struct TapTarget {
  std::optional<std::string> appID;  // none: everything except Tolva

  static TapTarget everythingExceptTolva() { return {}; }
  static TapTarget app(std::string id) { return {std::move(id)}; }

  bool operator==(const TapTarget&) const = default;
};

// What changed under a running tap.
enum class TapChange { outputDeviceChanged, sampleRateChanged, deviceDied, audioServiceRestarted };

// One buffer of tapped sound: mono samples, their rate and the host time of
// the first one.
struct SystemAudioBuffer {
  std::vector<float> samples;
  double sampleRate = 0;
  double hostSeconds = 0;
};

}  // namespace tolva::SystemAudio
