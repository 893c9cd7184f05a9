#include "TolvaCore/SpeakerCountHint.hpp"

namespace tolva::TolvaCore {

namespace {
template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;
}  // namespace

bool SpeakerCountHint::isAcceptable() const {
  return std::visit(Overloaded{
                        [](const Exactly& hint) { return hint.count >= 1; },
                        [](const Between& hint) { return 1 <= hint.lower && hint.lower <= hint.upper; },
                        [](const Unknown&) { return true; },
                    },
                    value);
}

Json SpeakerCountHint::toJson() const {
  return std::visit(Overloaded{
                        [](const Exactly& hint) { return taggedCase("exactly", {hint.count}); },
                        [](const Between& hint) { return taggedCase("between", {hint.lower, hint.upper}); },
                        [](const Unknown&) { return taggedCase("unknown"); },
                    },
                    value);
}

SpeakerCountHint SpeakerCountHint::fromJson(const Json& json) {
  const auto name = readTaggedCase(json, {"exactly", "between", "unknown"});
  const Json& payload = taggedPayload(json, name);
  if (name == "exactly") return exactly(required<std::int64_t>(payload, "_0"));
  if (name == "between") {
    const auto lower = required<std::int64_t>(payload, "_0");
    return between(lower, required<std::int64_t>(payload, "_1"));
  }
  return unknown();
}

}  // namespace tolva::TolvaCore
