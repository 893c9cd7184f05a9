#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/RecordingSource.hpp"
#include "TolvaCore/RecordingTrack.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::TolvaCore {

// How the segment files of a recording fit together: its tracks (the first
// is the primary one), the user's markers, the imported file's codec and
// when the recording started. A manifest always has at least one track; code
// that replaces `tracks` keeps it so.
struct RecordingManifest {
  RecordingSource source = RecordingSource::recordedInApp;
  std::vector<RecordingTrack> tracks;
  std::vector<Marker> markers;
  std::optional<std::string> originalCodec;
  bool originalIsLossy = false;
  Date startedAt;

  // Throws std::logic_error when `tracks` is empty.
  RecordingManifest(RecordingSource source, std::vector<RecordingTrack> tracks, std::vector<Marker> markers,
                    std::optional<std::string> originalCodec, bool originalIsLossy, Date startedAt);
  // A manifest of one microphone track.
  static RecordingManifest singleTrack(RecordingSource source, std::vector<RecordingSegment> segments,
                                       std::vector<SampleRange> gaps, std::vector<Marker> markers,
                                       std::optional<std::string> originalCodec, bool originalIsLossy,
                                       Date startedAt);

  // The first track's segments and gaps; the setters change only the first
  // track. All four throw std::logic_error when there is no track.
  const std::vector<RecordingSegment>& segments() const;
  void setSegments(std::vector<RecordingSegment> segments);
  const std::vector<SampleRange>& gaps() const;
  void setGaps(std::vector<SampleRange> gaps);

  // The segments of every track, track after track.
  std::vector<RecordingSegment> allSegments() const;
  // The first track with `role`, or none.
  std::optional<RecordingTrack> track(RecordingTrackRole role) const;
  // The longest track's totalTicks; 0 when no track has a segment. Throws
  // std::logic_error when a segment end overflows 64 bits.
  Ticks totalTicks() const;
  double durationSeconds() const { return Timeline::secondsFromTicks(totalTicks()); }

  bool operator==(const RecordingManifest&) const = default;

  // A manifest of one track is written in the single-track form ("segments",
  // "gaps", and "trackRole" only when the role is not microphone); two or
  // more tracks as "tracks". Reading takes "tracks" when present and not
  // null, ignoring the single-track keys; an empty "tracks" fails with
  // "a recording has at least one track".
  Json toJson() const;
  static RecordingManifest fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
