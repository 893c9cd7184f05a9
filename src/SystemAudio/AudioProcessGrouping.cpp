#include "SystemAudio/AudioProcessGrouping.hpp"

#include <algorithm>
#include <cctype>
#include <map>

namespace tolva::SystemAudio::AudioProcessGrouping {

namespace {

bool isOrUnder(const std::string& id, std::string_view parent) {
  return id == parent || (id.size() > parent.size() && id.compare(0, parent.size(), parent) == 0 &&
                          id[parent.size()] == '.');
}

bool startsWithChild(const std::string& key, const std::string& parent) {
  return key.size() > parent.size() && key.compare(0, parent.size(), parent) == 0 && key[parent.size()] == '.';
}

std::vector<std::string> parts(const std::string& id) {
  std::vector<std::string> result(1);
  for (char c : id) {
    if (c == '.')
      result.emplace_back();
    else
      result.back().push_back(c);
  }
  return result;
}

}  // namespace

std::pair<std::string, AudioApp::Kind> groupKey(const std::string& bundleID) {
  if (isOrUnder(bundleID, "com.apple.WebKit") || isOrUnder(bundleID, safariBundleID))
    return {std::string(safariBundleID), AudioApp::Kind::safariAndWebContent};
  const auto pieces = parts(bundleID);
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    std::string lower = pieces[index];
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("helper") == std::string::npos) continue;
    if (index < 2) break;
    std::string key = pieces[0];
    for (std::size_t part = 1; part < index; ++part) key += "." + pieces[part];
    return {key, AudioApp::Kind::app};
  }
  return {bundleID, AudioApp::Kind::app};
}

std::vector<AudioApp> apps(const std::vector<AudioProcess>& processes, std::optional<std::int32_t> excludingPID) {
  std::map<std::string, AudioApp> byKey;
  for (const auto& process : processes) {
    if (excludingPID && process.pid == *excludingPID) continue;
    if (!process.bundleID || process.bundleID->empty()) continue;
    auto [key, kind] = groupKey(*process.bundleID);
    auto [entry, added] = byKey.try_emplace(key, AudioApp{key, kind, {}});
    entry->second.processes.push_back(process);
  }
  std::vector<std::string> keys;
  for (const auto& [key, app] : byKey) keys.push_back(key);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const auto& key : keys) {
    const std::string* parent = nullptr;
    for (const auto& [candidate, app] : byKey)
      if (startsWithChild(key, candidate) && (!parent || candidate.size() > parent->size())) parent = &candidate;
    if (!parent) continue;
    auto child = std::move(byKey.at(key).processes);
    auto& into = byKey.at(*parent).processes;
    into.insert(into.end(), child.begin(), child.end());
    byKey.erase(key);
  }
  std::vector<AudioApp> result;
  for (auto& [key, app] : byKey) {
    std::stable_sort(app.processes.begin(), app.processes.end(),
                     [](const AudioProcess& a, const AudioProcess& b) { return a.objectID < b.objectID; });
    result.push_back(std::move(app));
  }
  // Byte order of UTF-8 is the order of Unicode scalars.
  std::stable_sort(result.begin(), result.end(), [](const AudioApp& a, const AudioApp& b) {
    const bool aPlays = a.isPlayingSound(), bPlays = b.isPlayingSound();
    if (aPlays != bPlays) return aPlays;
    return a.id < b.id;
  });
  return result;
}

}  // namespace tolva::SystemAudio::AudioProcessGrouping
