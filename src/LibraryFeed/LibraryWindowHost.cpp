#include "LibraryFeed/LibraryWindowHost.hpp"

#include "LibraryFeed/FeedInspector.hpp"
#include "LibraryUI/LibraryStrings.hpp"

namespace tolva::LibraryFeed {

namespace {

using LibraryUI::LibraryRecording;
using TolvaCore::Uuid;

}  // namespace

LibraryWindowHost::LibraryWindowHost(AppModel::AppModel& app, std::shared_ptr<LibrarySync> sync, Reviews reviews,
                                     ShellActions shell, std::function<TolvaCore::Date()> now, QObject* parent)
    : QObject(parent),
      app_(app),
      reviews_(std::move(reviews)),
      library_({}, {}, {LibraryUI::LibrarySyncStatus::NothingToSay{}}, LibraryUI::LibrarySection::all()),
      feed_(app, library_, LibraryUI::localized("Computer sound"), sync),
      window_(library_, actions(std::move(shell)), std::move(now), TolvaCore::Calendar::current()) {
  for (auto signal : {&AppModel::AppModel::revisionChanged, &AppModel::AppModel::phaseChanged,
                      &AppModel::AppModel::lockChanged})
    connect(&app_, signal, this, [this] { libraryRefresh(); });
  connect(&app_, &AppModel::AppModel::pathChanged, this, &LibraryWindowHost::pathChanged);
  connect(&library_, &LibraryUI::LibraryModel::selectedRecordingIDChanged, this, [this] {
    feed_.showSelection();
    showDetail();
  });
  connect(&library_, &LibraryUI::LibraryModel::recordingsChanged, this, &LibraryWindowHost::showDetail);
  jobTicker_.setInterval(1000);
  connect(&jobTicker_, &QTimer::timeout, this, [this] {
    if (app_.jobs().isBusy()) feed_.updateJobStatuses();
  });
  jobTicker_.start();
  libraryRefresh();
}

void LibraryWindowHost::libraryRefresh(std::function<void()> done) {
  feed_.refresh([this, done] {
    feed_.showSelection();
    if (done) done();
  });
}

LibraryWindow::LibraryActions LibraryWindowHost::actions(ShellActions shell) {
  LibraryWindow::LibraryActions actions;
  actions.onNewRecording = std::move(shell.onNewRecording);
  actions.onImport = std::move(shell.onImport);
  actions.onShare = std::move(shell.onShare);
  actions.onMove = [this](const Uuid& recording, const Uuid& folder) {
    feed_.moveRecording(recording, folder, [this](LibraryFeed::MoveOutcome outcome) {
      if (outcome == LibraryFeed::MoveOutcome::failed) app_.setNotice(AppModel::Notice::saveFailed);
    });
  };
  // The sheet opens in this window; Create goes to the feed.
  actions.onNewFolder = [this] {
    window_.openNewFolder(app_.featurePolicy().newFolderKinds, [this](const Modes::NewFolderDraft& draft) {
      feed_.createFolder(draft, [](const std::optional<Records::Folder>&) {});
    });
  };
  return actions;
}

void LibraryWindowHost::showDetail() {
  const auto selected = library_.selectedRecording();
  const bool reviewable = selected && (std::holds_alternative<LibraryRecording::Status::ToCheck>(selected->status.value) ||
                                       std::holds_alternative<LibraryRecording::Status::Ready>(selected->status.value));
  if (!selected) {
    inspector_.reset();
  } else if (!inspector_ || inspectorSession_ != selected->id) {
    inspector_.reset(new FeedInspector(feed_, library_, selected->id));
    inspectorSession_ = selected->id;
  }
  auto* review = reviewable && reviews_ ? reviews_(selected->id) : nullptr;
  // A player for the same recording plays on.
  if (!review || !player_ || playerSession_ != selected->id) {
    player_.reset(review ? new ReviewPlayer(*review) : nullptr);
    playerSession_ = review ? std::optional(selected->id) : std::nullopt;
  }
  window_.setDetail(inspector_.get(), player_.get());
}

void LibraryWindowHost::pathChanged() {
  const auto& path = app_.path();
  if (path.empty()) return;
  const auto* review = std::get_if<AppModel::Routes::Review>(&path.back());
  if (!review || library_.selectedRecordingID() == review->id) return;
  library_.setSection(LibraryUI::LibrarySection::all());
  library_.setSelectedRecordingID(review->id);
}

}  // namespace tolva::LibraryFeed
