#include "AudioIO/SegmentedSource.hpp"

#include <algorithm>

#include "AudioIO/AudioFileSource.hpp"
#include "AudioIO/AudioIOError.hpp"
#include "AudioIO/ResampledSource.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/Precondition.hpp"

namespace tolva::AudioIO {

SegmentedSource::SegmentedSource(const std::vector<TolvaCore::RecordingSegment>& segments,
                                 const std::vector<TolvaCore::SampleRange>& /*gaps*/,
                                 std::int64_t frameCount, const std::filesystem::path& directory)
    : frameCount_(frameCount) {
  for (const auto& segment : segments) {
    if (!TolvaCore::isPlainPathComponent(segment.fileName)) {
      throw AudioIOError::cannotOpen(segment.fileName);
    }
    std::shared_ptr<TolvaCore::PCMSource> source =
        std::make_shared<AudioFileSource>(directory / segment.fileName);
    if (source->sampleRate() != 48000.0) {
      source = std::make_shared<ResampledSource>(source, 48000.0);
    }
    const std::int64_t covered = std::max<std::int64_t>(0, std::min(source->frameCount(), segment.tickCount));
    const auto end = TolvaCore::checkedAdd(segment.startTick, covered);
    pieces_.push_back({TolvaCore::SampleRange(segment.startTick, end), std::move(source)});
  }
}

SegmentedSource::SegmentedSource(const TolvaCore::RecordingManifest& manifest,
                                 const std::filesystem::path& directory)
    : SegmentedSource(manifest.segments(), manifest.gaps(), manifest.totalTicks(), directory) {}

std::vector<float> SegmentedSource::readFrames(std::int64_t lower, std::int64_t upper) {
  const std::int64_t start = std::max<std::int64_t>(lower, 0);
  const std::int64_t end = std::min(upper, frameCount_);
  if (start >= end) return {};
  std::vector<float> out(std::size_t(end - start), 0.0f);
  for (const auto& piece : pieces_) {
    const std::int64_t from = std::max(start, piece.range.start);
    const std::int64_t to = std::min(end, piece.range.end);
    if (from >= to) continue;
    const auto samples = piece.source->readFrames(from - piece.range.start, to - piece.range.start);
    const std::size_t n = std::min(samples.size(), std::size_t(to - from));
    std::copy_n(samples.begin(), n, out.begin() + (from - start));
  }
  return out;
}

}  // namespace tolva::AudioIO
