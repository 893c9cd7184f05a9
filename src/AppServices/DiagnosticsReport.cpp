#include "AppServices/DiagnosticsReport.hpp"

#include "TolvaCore/SecureRandom.hpp"
#include "AppServices/NoteText.hpp"

#include <cmath>
#include <stdexcept>

namespace tolva::AppServices {

using TolvaCore::Json;

static std::optional<double> rounded(std::optional<double> value, int decimals) {
  if (!value) return std::nullopt;
  const double scale = std::pow(10.0, decimals);
  return std::round(*value * scale) / scale;
}

DiagnosticsReport::Speed DiagnosticsReport::Speed::make(
    std::string id, std::optional<double> checkSecondsPerWindow, std::optional<double> checkSecondsPerToken,
    std::optional<double> checkSeparationSeconds, std::optional<double> estimatedMinutesPerHour,
    std::optional<double> realMinutesPerHour, std::int64_t realJobs, std::optional<TolvaCore::Date> checkedAt,
    bool checkedOnThisSystem) {
  Speed speed;
  speed.id = std::move(id);
  speed.checkSecondsPerWindow = rounded(checkSecondsPerWindow, 4);
  speed.checkSecondsPerToken = rounded(checkSecondsPerToken, 5);
  speed.checkSeparationSeconds = rounded(checkSeparationSeconds, 3);
  speed.estimatedMinutesPerHour = rounded(estimatedMinutesPerHour, 1);
  speed.realMinutesPerHour = rounded(realMinutesPerHour, 1);
  speed.realJobs = realJobs;
  if (checkedAt) speed.checkedAt = wholeUnixSeconds(*checkedAt);
  speed.checkedOnThisSystem = checkedOnThisSystem;
  return speed;
}

std::string DiagnosticsReport::makeReference() {
  static constexpr char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  // 256 is a multiple of 32, so taking the low five bits keeps every symbol equally likely.
  const auto bytes = TolvaCore::secureRandomBytes(8);
  std::string code = "SD-";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4) code += '-';
    code += alphabet[bytes[i] & 31];
  }
  return code;
}

DiagnosticsReport DiagnosticsReport::make(std::string reference, TolvaCore::Date createdAt, App app, Phone phone,
                                          std::vector<Pack> packs, std::vector<Speed> speeds,
                                          std::vector<DiagnosticEvent> events,
                                          const std::vector<JSONValue>& systemDiagnostics, const std::string& note) {
  DiagnosticsReport report;
  report.reference = std::move(reference);
  report.createdAt = wholeUnixSeconds(createdAt);
  report.app = std::move(app);
  report.phone = std::move(phone);
  report.packs = std::move(packs);
  report.speeds = std::move(speeds);
  report.events = std::move(events);
  for (const auto& payload : systemDiagnostics) report.systemDiagnostics.push_back(payload.redacted());
  report.note = trimmedNote(note, noteLimit);
  return report;
}

static Json finite(std::optional<double> value) {
  if (!std::isfinite(*value)) throw std::domain_error("non-finite number in the diagnostics report");
  return *value;
}

std::string DiagnosticsReport::encoded() const {
  Json phoneJson = {{"model", phone.model},
                    {"system", phone.system},
                    {"language", phone.language},
                    {"freeStorageMB", phone.freeStorageMB},
                    {"totalStorageMB", phone.totalStorageMB},
                    {"memoryMB", phone.memoryMB},
                    {"thermalState", phone.thermalState},
                    {"isInLowPowerMode", phone.isInLowPowerMode}};
  if (phone.systemBuild) phoneJson["systemBuild"] = *phone.systemBuild;
  if (phone.appMemoryMB) phoneJson["appMemoryMB"] = *phone.appMemoryMB;
  if (phone.availableMemoryMB) phoneJson["availableMemoryMB"] = *phone.availableMemoryMB;

  Json packsJson = Json::array();
  for (const auto& pack : packs) packsJson.push_back({{"id", pack.id}, {"state", pack.state}});

  Json speedsJson = Json::array();
  for (const auto& speed : speeds) {
    Json entry = {{"id", speed.id}, {"realJobs", speed.realJobs}, {"checkedOnThisSystem", speed.checkedOnThisSystem}};
    if (speed.checkSecondsPerWindow) entry["checkSecondsPerWindow"] = finite(speed.checkSecondsPerWindow);
    if (speed.checkSecondsPerToken) entry["checkSecondsPerToken"] = finite(speed.checkSecondsPerToken);
    if (speed.checkSeparationSeconds) entry["checkSeparationSeconds"] = finite(speed.checkSeparationSeconds);
    if (speed.estimatedMinutesPerHour) entry["estimatedMinutesPerHour"] = finite(speed.estimatedMinutesPerHour);
    if (speed.realMinutesPerHour) entry["realMinutesPerHour"] = finite(speed.realMinutesPerHour);
    if (speed.checkedAt) entry["checkedAt"] = *speed.checkedAt;
    speedsJson.push_back(std::move(entry));
  }

  Json eventsJson = Json::array();
  for (const auto& event : events) eventsJson.push_back(event.toJson());
  Json payloadsJson = Json::array();
  for (const auto& payload : systemDiagnostics) payloadsJson.push_back(payload.toJson());

  const Json report = {{"format", format},
                       {"reference", reference},
                       {"createdAt", createdAt},
                       {"app", {{"version", app.version}, {"build", app.build}}},
                       {"phone", std::move(phoneJson)},
                       {"packs", std::move(packsJson)},
                       {"speeds", std::move(speedsJson)},
                       {"events", std::move(eventsJson)},
                       {"systemDiagnostics", std::move(payloadsJson)},
                       {"note", note}};
  return report.dump(2);
}

}  // namespace tolva::AppServices
