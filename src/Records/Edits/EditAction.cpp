#include "Records/Edits/EditAction.hpp"

namespace tolva::Records {

using TolvaCore::Json;
using TolvaCore::optional;
using TolvaCore::put;
using TolvaCore::putOptional;
using TolvaCore::required;
using TolvaCore::SpeakerID;
using TolvaCore::Uuid;

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

std::optional<Uuid> EditAction::segmentID() const {
  return std::visit(Overloaded{
                        [](const SetText& a) -> std::optional<Uuid> { return a.segment; },
                        [](const SetSpeaker& a) -> std::optional<Uuid> { return a.segment; },
                        [](const Split& a) -> std::optional<Uuid> { return a.segment; },
                        [](const Merge& a) -> std::optional<Uuid> { return a.first; },
                        [](const SetVerified& a) -> std::optional<Uuid> { return a.segment; },
                        [](const JoinSpeaker&) -> std::optional<Uuid> { return std::nullopt; },
                        [](const Revert&) -> std::optional<Uuid> { return std::nullopt; },
                    },
                    value);
}

bool EditAction::isTextEdit() const {
  return std::holds_alternative<SetText>(value) || std::holds_alternative<Split>(value) ||
         std::holds_alternative<Merge>(value) || std::holds_alternative<SetVerified>(value);
}

Json EditAction::toJson() const {
  Json fields = Json::object();
  const char* name = std::visit(Overloaded{
                                    [&](const SetText& a) {
                                      put(fields, "segment", a.segment);
                                      put(fields, "text", a.text);
                                      return "setText";
                                    },
                                    [&](const SetSpeaker& a) {
                                      put(fields, "segment", a.segment);
                                      putOptional(fields, "speaker", a.speaker);
                                      return "setSpeaker";
                                    },
                                    [&](const Split& a) {
                                      put(fields, "segment", a.segment);
                                      put(fields, "atWordIndex", a.atWordIndex);
                                      put(fields, "newSegmentID", a.newSegmentID);
                                      putOptional(fields, "firstText", a.firstText);
                                      putOptional(fields, "secondText", a.secondText);
                                      return "split";
                                    },
                                    [&](const Merge& a) {
                                      put(fields, "first", a.first);
                                      put(fields, "second", a.second);
                                      return "merge";
                                    },
                                    [&](const SetVerified& a) {
                                      put(fields, "segment", a.segment);
                                      put(fields, "isVerified", a.isVerified);
                                      return "setVerified";
                                    },
                                    [&](const JoinSpeaker& a) {
                                      put(fields, "_0", a.speaker);
                                      put(fields, "into", a.into);
                                      return "joinSpeaker";
                                    },
                                    [&](const Revert& a) {
                                      put(fields, "edit", a.edit);
                                      return "revert";
                                    },
                                },
                                value);
  return TolvaCore::taggedCaseWithLabels(name, std::move(fields));
}

EditAction EditAction::fromJson(const Json& json) {
  const auto name = TolvaCore::readTaggedCase(
      json, {"setText", "setSpeaker", "split", "merge", "setVerified", "joinSpeaker", "revert"});
  const Json& f = TolvaCore::taggedPayload(json, name);
  if (name == "setText") return {SetText{required<Uuid>(f, "segment"), required<std::string>(f, "text")}};
  if (name == "setSpeaker") return {SetSpeaker{required<Uuid>(f, "segment"), optional<SpeakerID>(f, "speaker")}};
  if (name == "split")
    return {Split{required<Uuid>(f, "segment"), required<std::int64_t>(f, "atWordIndex"),
                  required<Uuid>(f, "newSegmentID"), optional<std::string>(f, "firstText"),
                  optional<std::string>(f, "secondText")}};
  if (name == "merge") return {Merge{required<Uuid>(f, "first"), required<Uuid>(f, "second")}};
  if (name == "setVerified") return {SetVerified{required<Uuid>(f, "segment"), required<bool>(f, "isVerified")}};
  if (name == "joinSpeaker") return {JoinSpeaker{required<SpeakerID>(f, "_0"), required<SpeakerID>(f, "into")}};
  return {Revert{required<Uuid>(f, "edit")}};
}

}  // namespace tolva::Records
