#include "TouchCorrection/Samples/ReviewSamples.hpp"

#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/Normalization.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/TriageFlag.hpp"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>

namespace tolva::TouchCorrection::ReviewSamples {

using TolvaCore::RecognizedWord;
using TolvaCore::SampleRange;

namespace {

std::vector<std::string> spaceSeparated(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find(' ', start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// The token without punctuation scalars at either end.
std::string bare(const std::string& token) {
  const auto text = icu::UnicodeString::fromUTF8(token);
  int32_t start = 0, end = text.length();
  while (start < end && u_ispunct(text.char32At(start))) start = text.moveIndex32(start, 1);
  while (end > start && u_ispunct(text.char32At(text.moveIndex32(end, -1)))) end = text.moveIndex32(end, -1);
  std::string out;
  return text.tempSubStringBetween(start, end).toUTF8String(out);
}

}  // namespace

TolvaCore::Uuid itemID(int sample, std::size_t index) {
  char text[40];
  std::snprintf(text, sizeof text, "0D1CE000-0000-4000-8%03X-%012llX", static_cast<unsigned>(sample),
                static_cast<unsigned long long>(index));
  return TolvaCore::Uuid::parse(text).value_or(TolvaCore::Uuid::random());
}

std::vector<RecognizedWord> words(const std::string& text, const std::optional<std::string>& unsure, double at,
                                  double duration) {
  const auto tokens = spaceSeparated(text);
  if (tokens.empty()) return {};
  std::vector<std::string> bareWords;
  for (const auto& token : tokens) bareWords.push_back(TolvaCore::nfc(bare(token)));
  std::vector<std::string> phrase;
  if (unsure)
    for (const auto& word : spaceSeparated(*unsure)) phrase.push_back(TolvaCore::nfc(word));

  std::optional<std::size_t> span;
  if (!phrase.empty())
    for (std::size_t s = 0; !span && s + phrase.size() <= bareWords.size(); ++s)
      if (std::equal(phrase.begin(), phrase.end(), bareWords.begin() + static_cast<std::ptrdiff_t>(s))) span = s;

  const auto n = static_cast<double>(tokens.size());
  std::vector<RecognizedWord> made;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const bool isUnsure = span && k >= *span && k < *span + phrase.size();
    made.push_back({(k == 0 ? "" : " ") + tokens[k],
                    SampleRange::fromSeconds(at + static_cast<double>(k) * duration / n,
                                             at + static_cast<double>(k + 1) * duration / n),
                    isUnsure ? unsureProbability : ordinaryProbability});
  }
  return made;
}

TolvaCore::MachineTranscript machineTranscript(int sample, const TolvaCore::LanguageCode& language,
                                               std::int64_t speakerCount, const std::vector<Line>& lines) {
  TolvaCore::MachineTranscript machine;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto* say = std::get_if<Say>(&lines[i])) {
      TolvaCore::TranscriptSegment segment;
      segment.id = itemID(sample, i);
      segment.speaker = TolvaCore::SpeakerID{say->speaker};
      segment.range = SampleRange::fromSeconds(say->at, say->at + say->duration);
      segment.words = words(say->text, say->unsure, say->at, say->duration);
      segment.flags = say->flags;
      machine.items.push_back({segment});
    } else if (const auto* pause = std::get_if<Pause>(&lines[i])) {
      const auto range = SampleRange::fromSeconds(pause->at, pause->at + pause->duration);
      machine.items.push_back({TolvaCore::SkippedSilence{range.start, range.end}});
    } else {
      const auto& mark = std::get<Mark>(lines[i]);
      machine.items.push_back(
          {TolvaCore::Marker{itemID(sample, i), mark.kind, SampleRange::fromSeconds(mark.at, mark.at).start, mark.title}});
    }
  }
  machine.language = language;
  machine.modelID = "sample";
  machine.speakerCount = speakerCount;
  machine.createdAt = noon(2026, 11, 9);
  return machine;
}

TolvaCore::Date noon(int year, int month, int day) {
  // The distant past: the first of January of year 1.
  return TolvaCore::Calendar::current().date({year, month, day, 12, 0, 0}).value_or(TolvaCore::Date{-63113904000.0});
}

const TolvaCore::TriageReport& everyFlagTriage() {
  static const auto report = [] {
    using TolvaCore::SpeakerID;
    TolvaCore::TriageMeasurements measurements;
    measurements.durationSeconds = 3700;
    measurements.integratedLoudnessLUFS = -41.5;
    measurements.truePeakDBTP = 0;
    measurements.clippedFraction = 0.0031;
    measurements.dcOffsetDB = -44;
    measurements.noiseFloorDB = -43;
    measurements.noiseFloorJumpDB = 9;
    measurements.humProminenceDB = 14;
    measurements.humFrequencyHz = 50;
    measurements.bandwidthHz = 6800;
    measurements.hasIsolatedTransient = true;
    measurements.sourceCodec = "AAC";
    measurements.sourceIsLossy = true;
    std::set<TolvaCore::TriageFlag> flags;
    for (const auto& each : TolvaCore::RawCases<TolvaCore::TriageFlag>::table) flags.insert(each.value);
    return TolvaCore::TriageReport{measurements, flags,
                                   {{SpeakerID{0}, -22, 21, 0.71}, {SpeakerID{1}, -31, 12, 0.22}, {SpeakerID{2}, -36, 7, 0.07}}};
  }();
  return report;
}

}  // namespace tolva::TouchCorrection::ReviewSamples
