#include "TolvaSync/ReviewNotes.hpp"

#include "TolvaCore/Json.hpp"

namespace tolva::TolvaSync {
namespace {

using Map = std::map<TolvaCore::Uuid, std::vector<TolvaCore::Uuid>>;

TolvaCore::Json encodeMap(const Map& map) {
  auto json = TolvaCore::Json::object();
  for (const auto& [recording, edits] : map) {
    auto list = TolvaCore::Json::array();
    for (const auto& edit : edits) list.push_back(edit.text());
    json[recording.text()] = std::move(list);
  }
  return json;
}

std::optional<Map> decodeMap(const TolvaCore::Json& json) {
  if (!json.is_object()) return std::nullopt;
  Map map;
  for (const auto& [key, list] : json.items()) {
    const auto recording = TolvaCore::Uuid::parse(key);
    if (!recording || !list.is_array()) return std::nullopt;
    auto& edits = map[*recording];
    for (const auto& item : list) {
      const auto edit = item.is_string() ? TolvaCore::Uuid::parse(item.get<std::string>()) : std::nullopt;
      if (!edit) return std::nullopt;
      edits.push_back(*edit);
    }
  }
  return map;
}

}  // namespace

Records::Bytes ReviewNotes::encoded() const {
  const auto text = TolvaCore::dumpCompact({{"open", encodeMap(open)}, {"reviewed", encodeMap(reviewed)}});
  return Records::Bytes(text.begin(), text.end());
}

std::optional<ReviewNotes> ReviewNotes::decode(const Records::Bytes& bytes) {
  const auto json = TolvaCore::Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!json.is_object() || !json.contains("open") || !json.contains("reviewed")) return std::nullopt;
  auto open = decodeMap(json["open"]);
  auto reviewed = decodeMap(json["reviewed"]);
  if (!open || !reviewed) return std::nullopt;
  return ReviewNotes{std::move(*open), std::move(*reviewed)};
}

}  // namespace tolva::TolvaSync
