#pragma once
#include "AppCore/PackTransfer.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace tolva::AppCore {

// The pack downloads of the whole run, each kept in "transfer/<pack id>"
// under the packs folder so that it continues after a restart from the bytes
// already on disk. Safe from any thread.
class BackgroundTransfers {
 public:
  struct State {
    bool isRunning = false;
    double fraction = 0;
    bool operator==(const State&) const = default;
  };

  explicit BackgroundTransfers(std::filesystem::path packsFolder) : packsFolder_(std::move(packsFolder)) {}

  // The run's one set, over the application's "packs" folder; none under the
  // test harness or when the application's folder cannot be found.
  static std::shared_ptr<BackgroundTransfers> shared();

  // The pack's transfer folder. Throws LanguagePacks::PackError::unavailable
  // when the id is not a single plain file name.
  std::filesystem::path folder(const std::string& packID) const;

  // The kept transfer of the pack, running or not; none without one. Never
  // fails.
  std::optional<State> state(const std::string& packID) const;

  // Drops the kept transfer; leaves a running one alone. Never fails.
  void discard(const std::string& packID);

  // Marks the pack's transfer running for the guard's life.
  class Running {
   public:
    Running(BackgroundTransfers& transfers, std::string packID);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    BackgroundTransfers& transfers_;
    std::string packID_;
  };

 private:
  bool isRunning(const std::string& packID) const;

  std::filesystem::path packsFolder_;
  mutable std::mutex lock_;
  std::set<std::string> running_;
};

}  // namespace tolva::AppCore
