#include "SessionReview/SoundTimeline.hpp"

#include "SessionExport/RecordingExportFailure.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/Rounding.hpp"

#include <algorithm>

namespace tolva::SessionReview {
namespace {

constexpr double ticksPerSecond = 48'000;

}  // namespace

SoundTimeline::SoundTimeline(const TolvaCore::RecordingManifest& manifest, const std::filesystem::path& folder) {
  const auto& segments = manifest.segments();
  for (const auto& segment : segments) TolvaCore::requirePlainPathComponent(segment.fileName);
  if (!segments.empty()) rate_ = segments.front().sampleRate;
  const auto frameAt = [this](TolvaCore::Ticks tick) {
    return TolvaCore::roundedToInt64(rate_ * static_cast<double>(tick) / ticksPerSecond);
  };
  frames_ = frameAt(manifest.totalTicks());
  for (const auto& segment : segments) {
    auto file = std::make_unique<AudioIO::AudioFileSource>(folder / segment.fileName);
    if (file->sampleRate() != rate_)
      throw SessionExport::RecordingExportFailure(SessionExport::RecordingExportFailure::Case::cannotWrite);
    segments_.push_back({frameAt(segment.startTick), frameAt(segment.endTick()), std::move(file)});
  }
}

void SoundTimeline::read(std::int64_t start, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const auto end = start + static_cast<std::int64_t>(out.size());
  for (auto& segment : segments_) {
    const auto fileEnd = std::min(segment.end, segment.start + segment.file->frameCount());
    const auto from = std::max(start, segment.start);
    const auto to = std::min(end, fileEnd);
    if (from >= to) continue;
    const auto samples = segment.file->readFrames(from - segment.start, to - segment.start);
    std::copy(samples.begin(), samples.end(), out.begin() + (from - start));
  }
}

}  // namespace tolva::SessionReview
