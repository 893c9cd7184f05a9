#include "SettingsUI/DownloadPace.hpp"

#include "SettingsUI/SettingsStrings.hpp"

#include <cmath>
#include <cstdio>

namespace tolva::SettingsUI {

namespace {

constexpr double window = 10;
constexpr double warmUp = 3;
constexpr double calm = 1;
constexpr double slowestTimed = 8192;

bool shorterThan(double span, double limit) { return std::isnan(span) || span < limit; }

std::string plural(long long count, const char* unit) {
  return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

std::string durationText(long long minutes) {
  const long long hours = minutes / 60;
  const long long rest = minutes % 60;
  if (hours == 0) return plural(rest, "minute");
  if (rest == 0) return plural(hours, "hour");
  return plural(hours, "hour") + ", " + plural(rest, "minute");
}

std::optional<std::string> timeLeftText(std::optional<double> seconds) {
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return std::nullopt;
  if (*seconds < 60) return localized("Less than a minute left");
  return localizedFormat("About %@ left", {durationText(roundedMinutes(*seconds))});
}

}  // namespace

std::optional<DownloadPace> DownloadPaceMeter::record(double receivedBytes, double totalBytes, double time) {
  if (!samples_.empty() && receivedBytes < samples_.back().bytes) {
    samples_.clear();
    published_.reset();
  }
  samples_.push_back({time, receivedBytes});
  while (samples_.size() > 2 && samples_[1].time <= time - window) samples_.erase(samples_.begin());
  const auto& oldest = samples_.front();
  const double span = time - oldest.time;
  if (shorterThan(span, warmUp) || shorterThan(time - publishedAt_, calm)) return published_;
  double rate = (receivedBytes - oldest.bytes) / span;
  if (std::isnan(rate) || rate < 0) rate = 0;
  std::optional<double> remaining;
  if (rate >= slowestTimed) {
    double left = totalBytes - receivedBytes;
    if (std::isnan(left) || left < 0) left = 0;
    remaining = left / rate;
  }
  published_ = DownloadPace{rate, remaining};
  publishedAt_ = time;
  return published_;
}

long long roundedMinutes(double seconds) {
  const auto minutes = static_cast<long long>(std::ceil(seconds / 60));
  const long long step = minutes < 10 ? 1 : minutes < 90 ? 5 : 15;
  return (minutes + step - 1) / step * step;
}

std::string byteCountText(long long bytes) {
  if (bytes == 0) return "Zero KB";
  static const char* units[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
  double value = static_cast<double>(bytes);
  int unit = 0;
  while (std::fabs(value) >= 1000 && unit < 6) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  if (unit <= 1)
    std::snprintf(text, sizeof text, "%.0f %s", value, units[unit]);
  else
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
  return text;
}

std::string downloadPaceText(const PackDownloadProgress& progress, bool isPaused) {
  if (isPaused) return localized("Paused");
  if (!progress.pace) return localized("Working out the time left…");
  const double rounded = std::round(progress.pace->bytesPerSecond);
  // A rate no meter produces; shown as zero rather than overflowing.
  const long long bytes = std::isfinite(rounded) && rounded < 9.2e18 ? static_cast<long long>(rounded) : 0;
  const auto rate = localizedFormat("%@/s", {byteCountText(bytes)});
  const auto left = timeLeftText(progress.pace->secondsRemaining);
  return left ? localizedFormat("%@ · %@", {rate, *left}) : rate;
}

}  // namespace tolva::SettingsUI
