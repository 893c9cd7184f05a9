// The moment for asking a rating, and the maker's web pages.
#include "AppModel/AppModel.hpp"

#include "AppModel/RatingPrompt.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace tolva::AppModel {

void AppModel::shouldAskForRating(std::function<void(bool)> answer) {
  if (lock_ || !environment_) return answer(false);
  offMainThread([records = environment_->records](TolvaCore::StopToken) { return records->verifiedCount(); },
                [this, answer](ScreenRuntime::Outcome<std::int64_t> approved) {
                  if (!approved.succeeded()) return answer(false);
                  const bool isBusy = (jobs_ && jobs_->isBusy()) || !activeRecordings_.empty() ||
                                      topIs<Routes::Recording>(path_);
                  const RatingPrompt::Moment moment{approved.value(), RatingPrompt::appVersion(),
                                                    !wasSetUpAtLaunch_, isBusy, hooks_.isAutomatedRun()};
                  try {
                    answer(RatingPrompt(platform_.preferences).shouldAsk(moment));
                  } catch (...) {
                    // Unremembered, a yes would be asked again: better not to ask.
                    answer(false);
                  }
                });
}

bool AppModel::openWebPage(const std::string& address) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace tolva::AppModel
