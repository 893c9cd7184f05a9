#include "TolvaCore/RawRecognition.hpp"

namespace tolva::TolvaCore {

Json RawRecognition::toJson() const {
  Json json = Json::object();
  put(json, "text", text);
  put(json, "words", words);
  put(json, "averageLogProbability", averageLogProbability);
  put(json, "compressionRatio", compressionRatio);
  put(json, "noSpeechProbability", noSpeechProbability);
  return json;
}

RawRecognition RawRecognition::fromJson(const Json& json) {
  RawRecognition recognition;
  recognition.text = required<std::string>(json, "text");
  recognition.words = required<std::vector<RawWord>>(json, "words");
  recognition.averageLogProbability = required<float>(json, "averageLogProbability");
  recognition.compressionRatio = required<float>(json, "compressionRatio");
  recognition.noSpeechProbability = required<float>(json, "noSpeechProbability");
  return recognition;
}

}  // namespace tolva::TolvaCore
