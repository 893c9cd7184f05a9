#pragma once
// The steps a sample download or preparation takes, handed in one by one by a
// test or the gallery so that every state can be held still and looked at.
#include "SettingsUI/ServiceValues.hpp"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace tolva::LanguagesUI {

struct SampleStep {
  enum class Kind { progress, finish, fail };
  Kind kind = Kind::progress;
  double fraction = 0;
  SettingsUI::PackDownloadFailure failure = SettingsUI::DownloadStop::failed;
};

class StepFeed {
 public:
  void push(const std::string& id, SampleStep step);
  // Ends the next wait for `id` (or the one under way) with none.
  void stop(const std::string& id);
  // Drops a stop that no wait has taken.
  void clearStop(const std::string& id);
  // Ends every wait, now and later, with none.
  void shutDown();
  // The next step for `id`, waiting for it; none when stopped.
  std::optional<SampleStep> next(const std::string& id);
  // Whether a wait for `id` is under way.
  bool isWaiting(const std::string& id) const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::deque<SampleStep>> steps_;
  std::set<std::string> stops_;
  std::map<std::string, int> waiting_;
  bool shutDown_ = false;
};

}  // namespace tolva::LanguagesUI
