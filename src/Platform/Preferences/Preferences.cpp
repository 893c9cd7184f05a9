#include "Platform/Preferences/Preferences.hpp"

#include "TolvaCore/PrivateFiles.hpp"

#include <cstdlib>
#include <stdexcept>

namespace tolva::Platform {

namespace fs = std::filesystem;
using TolvaCore::Json;

std::optional<Json> InMemoryPreferences::value(const std::string& key) const {
  std::lock_guard guard(lock_);
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void InMemoryPreferences::setValue(const std::string& key, const Json& value) {
  std::lock_guard guard(lock_);
  values_[key] = value;
}

void InMemoryPreferences::removeValue(const std::string& key) {
  std::lock_guard guard(lock_);
  values_.erase(key);
}

FilePreferences::FilePreferences(fs::path file) : file_(std::move(file)) {
  if (const auto text = TolvaCore::readWholeFile(file_)) {
    try {
      auto parsed = Json::parse(*text);
      if (parsed.is_object()) values_ = std::move(parsed);
    } catch (const Json::exception&) {
      // A damaged preferences file is replaced by the next change.
    }
  }
}

fs::path FilePreferences::standardFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "Tolva" / "preferences.json";
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') throw std::runtime_error("no home folder to keep preferences in");
  return fs::path(home) / ".config" / "Tolva" / "preferences.json";
}

std::optional<Json> FilePreferences::value(const std::string& key) const {
  std::lock_guard guard(lock_);
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return *found;
}

void FilePreferences::write(const Json& values) {
  TolvaCore::createPrivateFolders(file_.parent_path());
  TolvaCore::writePrivateFileAtomically(file_, values.dump());
}

void FilePreferences::setValue(const std::string& key, const Json& value) {
  std::lock_guard guard(lock_);
  auto changed = values_;
  changed[key] = value;
  write(changed);
  values_ = std::move(changed);
}

void FilePreferences::removeValue(const std::string& key) {
  std::lock_guard guard(lock_);
  auto changed = values_;
  changed.erase(key);
  write(changed);
  values_ = std::move(changed);
}

}  // namespace tolva::Platform
