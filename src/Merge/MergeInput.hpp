#pragma once
#include "TolvaCore/ChunkPlan.hpp"
#include "TolvaCore/ChunkResult.hpp"
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/TranscriptLayout.hpp"
#include "TolvaCore/Voiceprint.hpp"

#include <set>
#include <string>
#include <vector>

namespace tolva::Merge {

// What the merge knows of one track.
struct MergeInput {
  TolvaCore::ChunkPlan plan;
  std::vector<TolvaCore::ChunkResult> results;
  TolvaCore::Diarization diarization;
  std::vector<TolvaCore::Marker> markers;
  TolvaCore::LanguageCode language;
  std::string modelID;
  TolvaCore::TranscriptLayout layout = TolvaCore::TranscriptLayout::speakerTurns;
  std::set<TolvaCore::SpeakerID> weakSpeakers;
  std::vector<TolvaCore::Voiceprint> voiceprints;  // of the ranges voiceCheckRanges named
};

}  // namespace tolva::Merge
