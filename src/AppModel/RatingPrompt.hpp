#pragma once
#include "Platform/Preferences/Preferences.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tolva::AppModel {

// Whether now is a good moment to ask the owner for a rating: at most once
// per version, when the number of approved transcripts first reaches a
// milestone. Remembers the last yes in the preferences, under keys used as
// they are.
class RatingPrompt {
 public:
  struct Moment {
    std::int64_t approvedCount = 0;
    std::string appVersion;
    bool isFirstLaunch = false;
    bool isBusy = false;
    bool isSuppressed = false;
    bool operator==(const Moment&) const = default;
  };

  static constexpr std::array<std::int64_t, 2> milestones{3, 10};
  static constexpr const char* lastVersionKey = "ratingPrompt.lastVersion";
  static constexpr const char* lastMilestoneKey = "ratingPrompt.lastMilestone";

  explicit RatingPrompt(std::shared_ptr<Platform::Preferences> defaults) : defaults_(std::move(defaults)) {}

  // The milestone reached now and not asked at yet, or none: also none on a
  // first launch, while busy or suppressed, without a version, or when this
  // version was asked already. Writes nothing.
  std::optional<std::int64_t> milestone(const Moment& moment) const;
  // As `milestone`; a yes is remembered with the version.
  bool shouldAsk(const Moment& moment);

  // The application's short version; empty when it has none.
  static std::string appVersion();

 private:
  std::shared_ptr<Platform::Preferences> defaults_;
};

// The addresses of the product's pages on the maker's web site, in Hebrew
// when the locale's language is Hebrew ("he" exactly).
namespace WebsitePages {
// `locale` as the desktop names it ("he_IL.UTF-8", "en-IL"); only its
// language counts.
std::string home(const std::string& locale);
// A page below the home page: "privacy" or "terms".
std::string page(const std::string& name, const std::string& locale);
}  // namespace WebsitePages

}  // namespace tolva::AppModel
