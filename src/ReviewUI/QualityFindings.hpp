#pragma once
#include "TolvaCore/RecordingMode.hpp"
#include "TolvaCore/SpeakerLevel.hpp"
#include "TolvaCore/TriageReport.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::ReviewUI {

using TolvaCore::TriageFlag;

// What the recording quality report says about one triage flag.
struct QualityFinding {
  enum class Tone { corrected, note, caution };
  TriageFlag flag;
  Tone tone;
  std::string title;
  std::string detail;

  static QualityFinding of(TriageFlag flag, std::string_view language = "en");
  bool operator==(const QualityFinding&) const = default;
};

enum class QualityVerdict { good, needsCare, partsMayBeMissing };
std::string title(QualityVerdict verdict, std::string_view language = "en");

enum class QualityAdvice {
  moveCloserToQuieterSpeaker, centreOfTable, closerToLecturer, closerToSpeakers, quieterRoom, recordInTheApp
};

namespace QualityThresholds {
inline constexpr double hardToHearDB = 15.0;
inline constexpr double almostInaudibleDB = 10.0;
inline constexpr double meterLowestDB = -60.0;
inline constexpr double meterHighestDB = -10.0;
}  // namespace QualityThresholds

namespace QualityFindings {
enum class Audibility { clear, hardToHear, almostInaudible };

// Corrections first, then notes, then cautions, whatever the report's order.
std::vector<QualityFinding> findings(const TolvaCore::TriageReport& report, std::string_view language = "en");
QualityVerdict verdict(const TolvaCore::TriageReport& report);
std::int64_t correctedCount(const TolvaCore::TriageReport& report);
bool isBackgroundQuiet(const TolvaCore::TriageReport& report);
// One piece of advice for the next recording, by the first problem that a
// change of placement, room or recorder would help; none when all is well.
std::optional<QualityAdvice> advice(const TolvaCore::TriageReport& report, TolvaCore::RecordingMode mode);
Audibility audibility(const TolvaCore::SpeakerLevel& level);
double meterFraction(const TolvaCore::SpeakerLevel& level);
TolvaCore::SpeakerLevel overallLevel(const TolvaCore::TriageReport& report);
}  // namespace QualityFindings

}  // namespace tolva::ReviewUI
