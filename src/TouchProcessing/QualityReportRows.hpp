#pragma once
#include "ReviewUI/QualityFindings.hpp"
#include "ReviewUI/SpeakerLabel.hpp"
#include "TouchProcessing/TranscriptFacts.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The recording quality report's cards and rows, worked out from the sound
// check, the reviewed speakers, the mode and the transcript's facts.
namespace tolva::TouchProcessing {

// The audio checks of the two sides of a recorded call.
struct CallSides {
  TolvaCore::TriageReport microphone;
  TolvaCore::TriageReport system;
  // Both or nothing: half a call is no call section.
  static std::optional<CallSides> of(const std::optional<TolvaCore::TriageReport>& microphone,
                                     const std::optional<TolvaCore::TriageReport>& system);
  bool operator==(const CallSides&) const = default;
};

struct VerdictCard {
  ReviewUI::QualityVerdict verdict;
  std::string title;
  std::string corrections;
  bool isCalm;  // good: the calm colours; else the caution ones
  bool operator==(const VerdictCard&) const = default;
};

struct FindingRowValue {
  ReviewUI::QualityFinding::Tone tone;
  std::string title;
  std::string detail;
  bool isAboutTranscript = false;  // a silence or overlap row, which can open the transcript
  bool operator==(const FindingRowValue&) const = default;
};

struct AdviceCard {
  std::string heading;
  std::string text;
  bool operator==(const AdviceCard&) const = default;
};

enum class AudibilityTag { none, hardToHear, almostInaudible };

// One speaker's or one track's level as a row shows it.
struct LevelRowValue {
  std::string label;
  std::optional<std::int64_t> styleIndex;  // none for a track, drawn in the accent
  std::optional<std::string> share;        // "43% of the talk"; none for a track
  std::optional<std::string> loudness;     // "-20.0 LUFS" for a track
  AudibilityTag tag = AudibilityTag::none;
  std::optional<std::string> tagText;
  double barFraction = 0;  // of the width, never under the 6-point stub the view keeps
  bool isCaution = false;  // the bar in the caution colour
  bool operator==(const LevelRowValue&) const = default;
};

struct MeasurementRowValue {
  std::string title;
  std::string value;
  bool operator==(const MeasurementRowValue&) const = default;
};

namespace QualityReportRows {

VerdictCard verdictCard(const TolvaCore::TriageReport& report);
// The findings, then "Background noise · low" without a noise flag, then
// the long silences and the overlapping speech from the facts.
std::vector<FindingRowValue> findingRows(const TolvaCore::TriageReport& report, const std::optional<TranscriptFacts>& facts,
                                         std::string_view locale = "en");
std::optional<AdviceCard> adviceCard(const TolvaCore::TriageReport& report, TolvaCore::RecordingMode mode,
                                     std::string_view locale = "en");
// A level's row; without a reviewed speaker it is numbered from its id.
LevelRowValue speakerRow(const TolvaCore::SpeakerLevel& level, const std::vector<ReviewUI::ReviewSpeaker>& speakers,
                         std::string_view locale = "en");
LevelRowValue trackRow(const std::string& title, const TolvaCore::TriageReport& report, std::string_view locale = "en");
// The measured numbers in their order; hum, bandwidth and format only when measured.
std::vector<MeasurementRowValue> measurementRows(const TolvaCore::TriageMeasurements& measurements,
                                                 std::string_view locale = "en");

}  // namespace QualityReportRows

}  // namespace tolva::TouchProcessing
