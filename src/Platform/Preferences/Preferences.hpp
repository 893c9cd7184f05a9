#pragma once
#include "TolvaCore/Json.hpp"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace tolva::Platform {

// The user's preferences: small values by key, kept across launches. Safe
// from any thread.
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual std::optional<TolvaCore::Json> value(const std::string& key) const = 0;
  // Throws what the store's writing throws; the value in memory is kept
  // only when it was written.
  virtual void setValue(const std::string& key, const TolvaCore::Json& value) = 0;
  virtual void removeValue(const std::string& key) = 0;
};

// Preferences held in memory only, for tests.
class InMemoryPreferences final : public Preferences {
 public:
  std::optional<TolvaCore::Json> value(const std::string& key) const override;
  void setValue(const std::string& key, const TolvaCore::Json& value) override;
  void removeValue(const std::string& key) override;

 private:
  mutable std::mutex lock_;
  std::map<std::string, TolvaCore::Json> values_;
};

// Preferences in one JSON file, read once and replaced atomically (0600) on
// every change. A missing or unreadable file starts empty.
class FilePreferences final : public Preferences {
 public:
  explicit FilePreferences(std::filesystem::path file);

  // "preferences.json" in $XDG_CONFIG_HOME/Tolva, else ~/.config/Tolva.
  static std::filesystem::path standardFile();

  std::optional<TolvaCore::Json> value(const std::string& key) const override;
  void setValue(const std::string& key, const TolvaCore::Json& value) override;
  void removeValue(const std::string& key) override;

 private:
  void write(const TolvaCore::Json& values);

  const std::filesystem::path file_;
  mutable std::mutex lock_;
  TolvaCore::Json values_ = TolvaCore::Json::object();
};

}  // namespace tolva::Platform
