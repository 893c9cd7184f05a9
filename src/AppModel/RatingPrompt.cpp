#include "AppModel/RatingPrompt.hpp"

#include "AppCore/AppDiagnostics.hpp"

#include <algorithm>

namespace tolva::AppModel {

namespace {

constexpr const char* website = "https://tolva.app/";

bool isHebrew(const std::string& locale) { return locale.substr(0, locale.find_first_of("_-.@")) == "he"; }

}  // namespace

std::optional<std::int64_t> RatingPrompt::milestone(const Moment& moment) const {
  if (moment.isFirstLaunch || moment.isBusy || moment.isSuppressed || moment.appVersion.empty()) return std::nullopt;
  const auto lastVersion = defaults_->value(lastVersionKey);
  if (lastVersion && lastVersion->is_string() && lastVersion->get<std::string>() == moment.appVersion)
    return std::nullopt;
  std::optional<std::int64_t> reached;
  for (const auto milestone : milestones)
    if (moment.approvedCount >= milestone) reached = milestone;
  if (!reached) return std::nullopt;
  const auto lastMilestone = defaults_->value(lastMilestoneKey);
  const std::int64_t last = lastMilestone && lastMilestone->is_number_integer() ? lastMilestone->get<std::int64_t>() : 0;
  if (last >= *reached) return std::nullopt;
  return reached;
}

bool RatingPrompt::shouldAsk(const Moment& moment) {
  const auto reached = milestone(moment);
  if (!reached) return false;
  defaults_->setValue(lastVersionKey, moment.appVersion);
  defaults_->setValue(lastMilestoneKey, *reached);
  return true;
}

std::string RatingPrompt::appVersion() {
  const auto& info = AppCore::ApplicationInfo::current().dictionary;
  const auto version = info.find("shortVersion");
  if (version == info.end() || !version->is_string()) return {};
  return version->get<std::string>();
}

std::string WebsitePages::home(const std::string& locale) {
  return std::string(website) + "tolva" + (isHebrew(locale) ? "/he" : "");
}

std::string WebsitePages::page(const std::string& name, const std::string& locale) {
  return std::string(website) + "tolva/" + (isHebrew(locale) ? "he/" : "") + name;
}

}  // namespace tolva::AppModel
