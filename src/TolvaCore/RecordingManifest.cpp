#include "TolvaCore/RecordingManifest.hpp"

#include "TolvaCore/Precondition.hpp"

#include <algorithm>

namespace tolva::TolvaCore {

RecordingManifest::RecordingManifest(RecordingSource source, std::vector<RecordingTrack> tracks,
                                     std::vector<Marker> markers, std::optional<std::string> originalCodec,
                                     bool originalIsLossy, Date startedAt)
    : source(source),
      tracks(std::move(tracks)),
      markers(std::move(markers)),
      originalCodec(std::move(originalCodec)),
      originalIsLossy(originalIsLossy),
      startedAt(startedAt) {
  precondition(!this->tracks.empty(), "a recording has at least one track");
}

RecordingManifest RecordingManifest::singleTrack(RecordingSource source, std::vector<RecordingSegment> segments,
                                                 std::vector<SampleRange> gaps, std::vector<Marker> markers,
                                                 std::optional<std::string> originalCodec, bool originalIsLossy,
                                                 Date startedAt) {
  RecordingTrack track{RecordingTrackRole::microphone, std::move(segments), std::move(gaps)};
  return RecordingManifest(source, {std::move(track)}, std::move(markers), std::move(originalCodec),
                           originalIsLossy, startedAt);
}

const std::vector<RecordingSegment>& RecordingManifest::segments() const {
  precondition(!tracks.empty(), "a recording has at least one track");
  return tracks.front().segments;
}

void RecordingManifest::setSegments(std::vector<RecordingSegment> segments) {
  precondition(!tracks.empty(), "a recording has at least one track");
  tracks.front().segments = std::move(segments);
}

const std::vector<SampleRange>& RecordingManifest::gaps() const {
  precondition(!tracks.empty(), "a recording has at least one track");
  return tracks.front().gaps;
}

void RecordingManifest::setGaps(std::vector<SampleRange> gaps) {
  precondition(!tracks.empty(), "a recording has at least one track");
  tracks.front().gaps = std::move(gaps);
}

std::vector<RecordingSegment> RecordingManifest::allSegments() const {
  std::vector<RecordingSegment> all;
  for (const auto& track : tracks) all.insert(all.end(), track.segments.begin(), track.segments.end());
  return all;
}

std::optional<RecordingTrack> RecordingManifest::track(RecordingTrackRole role) const {
  const auto it = std::find_if(tracks.begin(), tracks.end(), [&](const auto& t) { return t.role == role; });
  if (it == tracks.end()) return std::nullopt;
  return *it;
}

Ticks RecordingManifest::totalTicks() const {
  if (tracks.empty()) return 0;
  Ticks total = tracks.front().totalTicks();
  for (const auto& track : tracks) total = std::max(total, track.totalTicks());
  return total;
}

Json RecordingManifest::toJson() const {
  Json json = Json::object();
  put(json, "source", source);
  if (tracks.size() == 1) {
    const auto& only = tracks.front();
    put(json, "segments", only.segments);
    put(json, "gaps", only.gaps);
    if (only.role != RecordingTrackRole::microphone) put(json, "trackRole", only.role);
  } else {
    put(json, "tracks", tracks);
  }
  put(json, "markers", markers);
  putOptional(json, "originalCodec", originalCodec);
  put(json, "originalIsLossy", originalIsLossy);
  put(json, "startedAt", startedAt);
  return json;
}

RecordingManifest RecordingManifest::fromJson(const Json& json) {
  // Early recordings had one track and wrote its segments and gaps at the
  // top level; every single-track manifest is still written that way.
  std::vector<RecordingTrack> tracks;
  if (auto listed = optional<std::vector<RecordingTrack>>(json, "tracks")) {
    if (listed->empty())
      throw DecodingError(DecodingError::Kind::dataCorrupted, "a recording has at least one track");
    tracks = std::move(*listed);
  } else {
    RecordingTrack track;
    track.role = optional<RecordingTrackRole>(json, "trackRole").value_or(RecordingTrackRole::microphone);
    track.segments = required<std::vector<RecordingSegment>>(json, "segments");
    track.gaps = required<std::vector<SampleRange>>(json, "gaps");
    tracks.push_back(std::move(track));
  }
  const auto source = required<RecordingSource>(json, "source");
  auto markers = required<std::vector<Marker>>(json, "markers");
  auto originalCodec = optional<std::string>(json, "originalCodec");
  const auto originalIsLossy = required<bool>(json, "originalIsLossy");
  const auto startedAt = required<Date>(json, "startedAt");
  return RecordingManifest(source, std::move(tracks), std::move(markers), std::move(originalCodec),
                           originalIsLossy, startedAt);
}

}  // namespace tolva::TolvaCore
