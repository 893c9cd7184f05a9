#include "AppModel/RecordingPlanFile.hpp"

#include "TolvaCore/Json.hpp"
#include "TolvaCore/RawEnumeration.hpp"

namespace tolva::AppModel::RecordingPlanFile {

using RecordingControl::RecordingPlan;
using namespace TolvaCore;

std::string encode(const RecordingPlan& plan) {
  Json object = Json::object();
  put(object, "id", plan.id);
  put(object, "folderID", plan.folderID);
  put(object, "folderName", std::string());
  put(object, "mode", plan.mode);
  putOptional(object, "sessionType", plan.sessionType);
  put(object, "language", plan.language);
  put(object, "isClinicalMaterial", plan.isClinicalMaterial);
  putOptional(object, "declaredParticipants", plan.declaredParticipants);
  put(object, "title", std::string());
  return object.dump();
}

std::optional<RecordingPlan> decode(std::string_view text) {
  try {
    const auto object = parseJson(text);
    if (!object.is_object()) return std::nullopt;
    return RecordingPlan{required<Uuid>(object, "id"),
                         required<Uuid>(object, "folderID"),
                         required<std::string>(object, "folderName"),
                         required<RecordingMode>(object, "mode"),
                         optional<SessionType>(object, "sessionType"),
                         required<LanguageCode>(object, "language"),
                         required<bool>(object, "isClinicalMaterial"),
                         optional<std::int64_t>(object, "declaredParticipants"),
                         required<std::string>(object, "title")};
  } catch (const DecodingError&) {
    // A plan that does not read is no recording to recover; the caller removes its folder.
    return std::nullopt;
  }
}

}  // namespace tolva::AppModel::RecordingPlanFile
