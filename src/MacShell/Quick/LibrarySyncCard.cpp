#include "MacShell/Quick/LibrarySyncCard.hpp"

namespace tolva::MacShell {

LibrarySyncCard::LibrarySyncCard(AppModel::AppModel& app, QObject* parent) : QObject(parent), app_(app) {
  for (auto signal : {&AppModel::AppModel::syncStatusChanged, &AppModel::AppModel::phaseChanged,
                      &AppModel::AppModel::lockChanged})
    connect(&app_, signal, this, &LibrarySyncCard::follow);
  follow();
}

QString LibrarySyncCard::card() const {
  const auto home = model_ ? model_->homeCard() : std::nullopt;
  if (!home) return {};
  return std::holds_alternative<SyncUI::SyncProblem>(*home) ? "problem" : "progress";
}

void LibrarySyncCard::follow() {
  const bool open = app_.isLibraryOpen() && app_.syncCoordinator().isAvailable();
  if (!open) return drop();
  // Sync may open after the library does; its first status brings the model.
  if (model_) return;
  model_ = qobject_cast<SyncUI::SyncModel*>(app_.syncCoordinator().makeSyncModel(this));
  if (!model_) return;
  connect(model_, &SyncUI::SyncModel::statusChanged, this, &LibrarySyncCard::changed);
  model_->startWatching();
  emit changed();
}

void LibrarySyncCard::drop() {
  if (!model_) return;
  auto* old = model_.data();
  model_ = nullptr;
  emit changed();
  old->stopWatching();
  old->deleteLater();
}

}  // namespace tolva::MacShell
