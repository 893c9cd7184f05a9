#include "Capture/JournalEntry.hpp"

namespace tolva::Capture {

using TolvaCore::Json;

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

Json wrapped(const char* caseName, Json payload) {
  Json json = Json::object();
  json[caseName] = std::move(payload);
  return json;
}

}  // namespace

Json JournalEntry::toJson() const {
  using TolvaCore::put;
  return std::visit(Overloaded{
                        [](const Started& e) {
                          Json p = Json::object();
                          put(p, "at", e.at);
                          put(p, "sampleRate", e.sampleRate);
                          return wrapped("started", p);
                        },
                        [](const Opened& e) {
                          Json p = Json::object();
                          put(p, "fileName", e.fileName);
                          put(p, "startTick", e.startTick);
                          return wrapped("opened", p);
                        },
                        [](const Closed& e) {
                          Json p = Json::object();
                          put(p, "segment", e.segment);
                          return wrapped("closed", p);
                        },
                        [](const Gap& e) {
                          Json p = Json::object();
                          put(p, "range", e.range);
                          return wrapped("gap", p);
                        },
                        [](const MarkerSet& e) {
                          Json p = Json::object();
                          put(p, "marker", e.marker);
                          return wrapped("marker", p);
                        },
                    },
                    value);
}

JournalEntry JournalEntry::fromJson(const Json& json) {
  using TolvaCore::required;
  const auto name = TolvaCore::readTaggedCase(json, {"started", "opened", "closed", "gap", "marker"});
  const Json& p = TolvaCore::taggedPayload(json, name);
  if (name == "started") return {Started{required<TolvaCore::Date>(p, "at"), required<double>(p, "sampleRate")}};
  if (name == "opened") return {Opened{required<std::string>(p, "fileName"), required<TolvaCore::Ticks>(p, "startTick")}};
  if (name == "closed") return {Closed{required<TolvaCore::RecordingSegment>(p, "segment")}};
  if (name == "gap") return {Gap{required<TolvaCore::SampleRange>(p, "range")}};
  return {MarkerSet{required<TolvaCore::Marker>(p, "marker")}};
}

}  // namespace tolva::Capture
