#pragma once
// A download's measured pace: bytes per second over about the last ten
// seconds, published at most once a second, and the short line that shows it.
#include "SettingsUI/ServiceValues.hpp"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tolva::SettingsUI {

class DownloadPaceMeter {
 public:
  // Adds one measurement; answers the pace that stands after it.
  std::optional<DownloadPace> record(double receivedBytes, double totalBytes, double time);

 private:
  struct Sample {
    double time;
    double bytes;
  };
  std::vector<Sample> samples_;
  std::optional<DownloadPace> published_;
  double publishedAt_ = -std::numeric_limits<double>::infinity();
};

// "Paused", "Working out the time left…", the rate, or the rate and time left.
std::string downloadPaceText(const PackDownloadProgress& progress, bool isPaused);
// Minutes rounded up to steps of 1, 5 or 15 by size.
long long roundedMinutes(double seconds);
// English file-style byte count: "Zero KB", "1.3 MB".
std::string byteCountText(long long bytes);

}  // namespace tolva::SettingsUI
