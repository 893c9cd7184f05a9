#include "Records/Edits/TranscriptEdit.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json TranscriptEdit::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "id", id);
  TolvaCore::put(json, "sequence", sequence);
  TolvaCore::put(json, "date", date);
  TolvaCore::put(json, "action", action);
  TolvaCore::putOptional(json, "anchor", anchor);
  return json;
}

TranscriptEdit TranscriptEdit::fromJson(const Json& json) {
  return {TolvaCore::required<TolvaCore::Uuid>(json, "id"), TolvaCore::required<std::int64_t>(json, "sequence"),
          TolvaCore::required<TolvaCore::Date>(json, "date"), TolvaCore::required<EditAction>(json, "action"),
          TolvaCore::optional<TolvaCore::SampleRange>(json, "anchor")};
}

}  // namespace tolva::Records
