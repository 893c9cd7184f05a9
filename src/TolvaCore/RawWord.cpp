#include "TolvaCore/RawWord.hpp"

namespace tolva::TolvaCore {

Json RawWord::toJson() const {
  Json json = Json::object();
  put(json, "text", text);
  put(json, "startSeconds", startSeconds);
  put(json, "endSeconds", endSeconds);
  put(json, "probability", probability);
  return json;
}

RawWord RawWord::fromJson(const Json& json) {
  RawWord word;
  word.text = required<std::string>(json, "text");
  word.startSeconds = required<double>(json, "startSeconds");
  word.endSeconds = required<double>(json, "endSeconds");
  word.probability = required<float>(json, "probability");
  return word;
}

}  // namespace tolva::TolvaCore
