#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RawWord.hpp"

#include <string>
#include <vector>

namespace tolva::TolvaCore {

// The recogniser's result for one chunk, with its three quality figures.
struct RawRecognition {
  std::string text;
  std::vector<RawWord> words;
  float averageLogProbability = 0;  // 0 or below; higher is surer
  float compressionRatio = 0;       // high means repetitive text
  float noSpeechProbability = 0;    // 0 to 1

  // What recognising no samples gives: no text, no words, no-speech
  // probability 1. It fails the confidence gates.
  static RawRecognition empty() { return {"", {}, 0, 0, 1}; }

  bool operator==(const RawRecognition&) const = default;

  // All five keys required.
  Json toJson() const;
  static RawRecognition fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
