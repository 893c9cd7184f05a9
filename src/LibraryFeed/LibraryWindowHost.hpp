#pragma once
#include "LibraryFeed/LibraryFeed.hpp"
#include "LibraryFeed/ReviewPlayer.hpp"
#include "LibraryWindow/Quick/LibraryWindowModel.hpp"

#include <QObject>
#include <QTimer>

#include <memory>

namespace tolva::LibraryFeed {

// One library window over the application model: the library model, its
// feed and the window's model, wired as the application's shell wires them.
// The library is refreshed (then the path put on the selection) whenever the
// application's library revision, phase or lock changes; while the job
// center is busy the rows' job statuses are brought up to date every
// second; a selection moves the path; a review route on the path selects
// its recording. Moves and new folders go to the feed, and a failed move
// leaves the save-failed notice. The selected recording that has a review
// plays in the player bar. Main thread only.
class LibraryWindowHost final : public QObject {
  Q_OBJECT

 public:
  // The shell's own actions; an absent one has no control.
  struct ShellActions {
    std::function<void()> onNewRecording;
    std::function<void()> onImport;
    std::function<void(const TolvaCore::Uuid&)> onShare;
  };
  // The review model of a recording that is to check or ready, or null.
  using Reviews = std::function<SessionReview::ReviewModel*(const TolvaCore::Uuid&)>;

  LibraryWindowHost(AppModel::AppModel& app, std::shared_ptr<LibrarySync> sync, Reviews reviews, ShellActions shell,
                    std::function<TolvaCore::Date()> now, QObject* parent = nullptr);

  LibraryUI::LibraryModel& library() { return library_; }
  LibraryFeed& feed() { return feed_; }
  LibraryWindow::LibraryWindowModel& window() { return window_; }

  // The feed's refresh, then the path on the selection.
  void libraryRefresh(std::function<void()> done = {});

 private:
  LibraryWindow::LibraryActions actions(ShellActions shell);
  void showDetail();
  void pathChanged();

  AppModel::AppModel& app_;
  const Reviews reviews_;
  LibraryUI::LibraryModel library_;
  LibraryFeed feed_;
  LibraryWindow::LibraryWindowModel window_;
  std::unique_ptr<LibraryWindow::RecordingInspecting> inspector_;
  std::optional<TolvaCore::Uuid> inspectorSession_;
  std::unique_ptr<ReviewPlayer> player_;
  std::optional<TolvaCore::Uuid> playerSession_;
  QTimer jobTicker_;
};

}  // namespace tolva::LibraryFeed
