#pragma once
#include "TolvaCore/Marker.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/TriageReport.hpp"

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

// The line notation the sample transcripts are written in, and what it
// builds. Times are seconds from the start of the recording.
namespace tolva::TouchCorrection::ReviewSamples {

struct Say {
  std::int64_t speaker;
  double at;
  double duration;
  std::string text;  // words separated by single spaces, punctuation attached
  std::set<TolvaCore::SegmentFlag> flags;
  std::optional<std::string> unsure;  // consecutive words of the text, without punctuation
};
struct Pause {
  double at;
  double duration;
};
struct Mark {
  TolvaCore::Marker::Kind kind;
  double at;
  std::optional<std::string> title;
};
using Line = std::variant<Say, Pause, Mark>;

inline constexpr float ordinaryProbability = 0.96f;
inline constexpr float unsureProbability = 0.31f;

// The fixed id of line `index` of sample `sample`:
// 0D1CE000-0000-4000-8sss-iiiiiiiiiiii in upper-case hexadecimal.
TolvaCore::Uuid itemID(int sample, std::size_t index);

// The line's words: its tokens spread evenly over the duration, every word
// after the first with one leading space; the first occurrence of the
// unsure phrase (compared without the tokens' punctuation) comes out unsure.
std::vector<TolvaCore::RecognizedWord> words(const std::string& text, const std::optional<std::string>& unsure, double at,
                                             double duration);

TolvaCore::MachineTranscript machineTranscript(int sample, const TolvaCore::LanguageCode& language,
                                               std::int64_t speakerCount, const std::vector<Line>& lines);

// Noon of a day in the current time zone; the distant past when it cannot be formed.
TolvaCore::Date noon(int year, int month, int day);

// A triage report that raises all fourteen flags.
const TolvaCore::TriageReport& everyFlagTriage();

}  // namespace tolva::TouchCorrection::ReviewSamples
