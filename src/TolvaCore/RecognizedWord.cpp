#include "TolvaCore/RecognizedWord.hpp"

namespace tolva::TolvaCore {

Json RecognizedWord::toJson() const {
  Json json = Json::object();
  put(json, "text", text);
  put(json, "range", range);
  put(json, "probability", probability);
  return json;
}

RecognizedWord RecognizedWord::fromJson(const Json& json) {
  RecognizedWord word;
  word.text = required<std::string>(json, "text");
  word.range = required<SampleRange>(json, "range");
  word.probability = required<float>(json, "probability");
  return word;
}

}  // namespace tolva::TolvaCore
