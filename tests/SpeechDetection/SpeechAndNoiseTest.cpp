#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include "SpeechDetection/ModelsFolder.hpp"
#include "SpeechDetection/SileroSpeechDetector.hpp"
#include "Support/TempFolder.hpp"
#include "TolvaCore/InMemoryPCM.hpp"

namespace tolva::SpeechDetection {
namespace {

enum class Kind { speech, silence, pinkNoise, tones };

struct Segment {
  Kind kind;
  std::size_t start;
  std::size_t end;
};

// Sound made with espeak-ng and sox in a private folder: 16 kHz float mono.
class SoundMaker {
 public:
  std::vector<float> spoken(const std::string& voice, const std::string& sentence) {
    const auto wav = next(".wav");
    run("espeak-ng -v " + voice + " -w '" + wav.string() + "' '" + sentence + "'");
    // Cut espeak's own leading and trailing silence, so the segment is speech
    // from its first to its last sound.
    return converted(wav, "silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse");
  }

  std::vector<float> pinkNoise(double seconds, double rmsDBFS) {
    std::vector<float> noise = synthesized("synth " + std::to_string(seconds) + " pinknoise");
    double energy = 0;
    for (float s : noise) energy += static_cast<double>(s) * s;
    const double gain = std::pow(10.0, rmsDBFS / 20.0) / std::sqrt(energy / static_cast<double>(noise.size()));
    for (float& s : noise) s = static_cast<float>(s * gain);
    return noise;
  }

  // A plucked melody and a held, trembling chord tone.
  std::vector<float> tones() {
    std::string chain;
    for (const char* note : {"C4", "E4", "G4", "C5", "A4", "F4", "D4", "G3"}) {
      chain += "synth 0.35 pluck " + std::string(note) + " vol 0.5 : ";
    }
    return synthesized(chain + "synth 1.2 sine 330 vol 0.3 tremolo 5 40");
  }

 private:
  std::filesystem::path next(const std::string& extension) {
    return folder_.path() / ("sound-" + std::to_string(count_++) + extension);
  }
  static void run(const std::string& command) {
    ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
  }
  std::vector<float> converted(const std::filesystem::path& input, const std::string& effects) {
    const auto raw = next(".raw");
    run("sox '" + input.string() + "' -r 16000 -c 1 -e floating-point -b 32 -t raw '" + raw.string() + "' " + effects);
    return readRaw(raw);
  }
  std::vector<float> synthesized(const std::string& effects) {
    const auto raw = next(".raw");
    run("sox -R -n -r 16000 -c 1 -e floating-point -b 32 -t raw '" + raw.string() + "' " + effects);
    return readRaw(raw);
  }
  static std::vector<float> readRaw(const std::filesystem::path& raw) {
    std::vector<float> samples(std::filesystem::file_size(raw) / sizeof(float));
    std::ifstream(raw, std::ios::binary).read(reinterpret_cast<char*>(samples.data()),
                                             static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
  }

  TempFolder folder_;
  int count_ = 0;
};

TEST(SpeechAndNoiseTest, SpeechScoresHighAndSilenceNoiseAndTonesLow) {
  ASSERT_TRUE(std::filesystem::exists(installedModelFile())) << "run tools/install-deps.sh";
  TempFolder models;
  installModel(SileroSpeechDetector::modelURL(models.path()));

  SoundMaker maker;
  const std::vector<std::string> sentences = {
      "The committee will meet again next week to review the budget for the new library",
      "Please remember to bring your notes and the signed forms to the next session",
      "We talked about how the move changed the way the family spends its evenings",
      "She said that the long walks in the morning helped her sleep much better",
      "Our next appointment is on Thursday afternoon at the usual time and place",
      "He wondered whether the new job would leave enough time for his children",
  };
  std::vector<float> sound;
  std::vector<Segment> segments;
  const auto append = [&](Kind kind, const std::vector<float>& part) {
    segments.push_back({kind, sound.size(), sound.size() + part.size()});
    sound.insert(sound.end(), part.begin(), part.end());
  };
  const std::vector<float> silence(48000, 0.0f);
  const std::vector<float> tones = maker.tones();
  const std::vector<float> pink = maker.pinkNoise(3.0, -30.0);
  const std::vector<std::pair<Kind, const std::vector<float>*>> separators = {
      {Kind::silence, &silence}, {Kind::pinkNoise, &pink}, {Kind::tones, &tones},
      {Kind::pinkNoise, &pink},  {Kind::tones, &tones},    {Kind::silence, &silence}};
  append(Kind::silence, silence);
  for (std::size_t i = 0; i < separators.size(); ++i) {
    append(Kind::speech, maker.spoken(i % 2 == 0 ? "en-us" : "en+f3", sentences[i % sentences.size()]));
    append(separators[i].first, *separators[i].second);
  }

  SileroSpeechDetector detector(models.path(), 32);
  TolvaCore::InMemoryPCM source(16000, sound);
  const auto result = detector.speechProbabilities(source, {}, {});
  ASSERT_EQ(result.probabilities.size(), (sound.size() + 4095) / 4096);

  // Frames at least half a second inside one segment, by kind.
  constexpr std::size_t margin = 8000;
  std::map<Kind, std::vector<float>> inside;
  for (std::size_t k = 0; k < result.probabilities.size(); ++k) {
    const std::size_t start = k * 4096;
    const std::size_t end = start + 4096;
    for (const auto& segment : segments) {
      if (start >= segment.start + margin && end + margin <= segment.end) {
        inside[segment.kind].push_back(result.probabilities[k]);
      }
    }
  }
  const auto share = [](const std::vector<float>& values, auto passes) {
    return static_cast<double>(std::count_if(values.begin(), values.end(), passes)) /
           static_cast<double>(values.size());
  };
  const auto scores = [](const std::vector<float>& values) { return ::testing::PrintToString(values); };
  ASSERT_GE(inside[Kind::speech].size(), 50u);
  EXPECT_GE(share(inside[Kind::speech], [](float p) { return p > 0.85f; }), 0.95) << scores(inside[Kind::speech]);
  for (Kind kind : {Kind::silence, Kind::pinkNoise, Kind::tones}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_GE(inside[kind].size(), 10u);
    EXPECT_GE(share(inside[kind], [](float p) { return p < 0.25f; }), 0.95) << scores(inside[kind]);
  }
}

}  // namespace
}  // namespace tolva::SpeechDetection
