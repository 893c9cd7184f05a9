#include "Merge/CallMerge.hpp"
#include "Merge/TranscriptMerger.hpp"
#include "MergeFixtures.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace tolva::Merge;
using namespace mergefixtures;

namespace {

// Random chunks with overlaps and random words, some repeated across the overlap.
MergeInput randomInput(std::mt19937_64& random) {
  MergeInput input;
  std::uniform_real_distribution<double> unit(0, 1);
  double start = 0;
  const int chunks = std::uniform_int_distribution<int>(1, 6)(random);
  for (int k = 0; k < chunks; ++k) {
    const double end = start + 10 + 20 * unit(random);
    const auto boundary = static_cast<BoundaryKind>(std::uniform_int_distribution<int>(0, 3)(random));
    const double overlap = boundary == BoundaryKind::forcedOverlap || boundary == BoundaryKind::energyValley ? 2 : 0;
    input.plan.chunks.push_back(chunk(k, start, end, k + 1 == chunks ? BoundaryKind::end : boundary, k + 1 == chunks ? 0 : overlap));
    std::vector<RecognizedWord> words;
    for (double at = start; at < end - 0.3; at += 0.2 + unit(random)) {
      static const char* vocabulary[] = {"yes", "no", "well,", "then.", "so", "I", "think"};
      words.push_back(word(vocabulary[std::uniform_int_distribution<int>(0, 6)(random)], at, at + 0.1 + 0.2 * unit(random)));
    }
    input.results.push_back(result(k, words, unit(random) > 0.2));
    start = end - overlap;
  }
  for (int i = 0; i < 6; ++i) {
    const double a = 80 * unit(random);
    input.diarization.turns.push_back(turn(std::uniform_int_distribution<int>(0, 2)(random), a, a + 15 * unit(random)));
  }
  input.diarization.speakerCount = 3;
  if (unit(random) < 0.5) input.layout = tolva::TolvaCore::TranscriptLayout::prose;
  return input;
}

void expectWellFormed(const tolva::TolvaCore::MachineTranscript& transcript,
                      const std::vector<tolva::TolvaCore::ChunkResult>& results) {
  std::map<std::tuple<Ticks, Ticks, std::string>, int> recognised, seen;
  for (const auto& r : results)
    for (const auto& w : r.words) ++recognised[{w.range.start, w.range.end, w.text}];
  Ticks previous = std::numeric_limits<Ticks>::min();
  for (const auto& item : transcript.items) {
    ASSERT_GE(item.start(), previous);
    previous = item.start();
    if (const auto* segment = item.segment()) {
      ASSERT_FALSE(segment->words.empty());
      ASSERT_LE(segment->range.start, segment->range.end);
      for (const auto& w : segment->words) ++seen[{w.range.start, w.range.end, w.text}];
    }
  }
  for (const auto& [key, count] : seen) ASSERT_LE(count, recognised[key]);
}

}  // namespace

TEST(MergePropertyTest, WordsAppearAtMostOnceAndItemsStayOrdered) {
  std::mt19937_64 random(42);
  for (int trial = 0; trial < 200; ++trial) {
    SCOPED_TRACE(trial);
    const auto input = randomInput(random);
    expectWellFormed(TranscriptMerger::transcript(input), input.results);
    CallMergeInput call;
    call.system = input;
    const auto other = randomInput(random);
    call.microphonePlan = other.plan;
    call.microphoneResults = other.results;
    call.owner = SpeakerID{7};
    auto all = input.results;
    all.insert(all.end(), other.results.begin(), other.results.end());
    expectWellFormed(mergeCall(call), all);
  }
}
