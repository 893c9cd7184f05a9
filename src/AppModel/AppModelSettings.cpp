// The owner's settings: loading them after an unlock, which brings the rest
// of the library up, and changing them.
#include "AppModel/AppModel.hpp"

namespace tolva::AppModel {

namespace {

void finish(const AppModel::Done& done) {
  if (done) done();
}

}  // namespace

TolvaCore::LanguageCode AppModel::outsideRecordingLanguage() const {
  const auto value = platform_.preferences->value(hooks_.scopedKey("outsideRecordingLanguage"));
  if (value && value->is_string()) return TolvaCore::LanguageCode(value->get<std::string>());
  return "he";
}

void AppModel::writeOutsideRecordingLanguage() {
  try {
    platform_.preferences->setValue(hooks_.scopedKey("outsideRecordingLanguage"), settings_.defaultLanguage.rawValue);
  } catch (...) {
    // Only recordings started from outside read it; they fall back to "he".
  }
}

void AppModel::loadAfterUnlock(Done done) {
  if (!environment_) return finish(done);
  offMainThread([records = environment_->records](TolvaCore::StopToken) { return records->ownerProfile(); },
                [this, done](ScreenRuntime::Outcome<Records::OwnerProfile> profile) {
                  // An unreadable profile keeps the settings the model holds.
                  if (profile.succeeded()) {
                    setSettings(AppSettings::fromOwner(profile.value().settings));
                    writeOutsideRecordingLanguage();
                    setVoiceSampleDate(profile.value().voiceEmbedding ? profile.value().enrolledAt : std::nullopt);
                  }
                  const auto bringUp = [this, done] {
                    syncCoordinator().setMentionsPatientFiles(featurePolicy().offersPatientFolders);
                    const auto afterDivisions = [this, done] {
                      syncCoordinator().libraryUnlocked([this, done] {
                        jobs().resumeUnfinished([this, done] {
                          loadLibrary([this, done] {
                            setRevision(revision_ + 1);
                            didRunLaunchHooks_ = true;
                            finish(done);
                          });
                        });
                      });
                    };
                    if (hooks_.leavesDivisionsCutOff) return afterDivisions();
                    jobs().undoUnfinishedDivisions(afterDivisions);
                  };
                  applyKeepingPeriods([this, bringUp] { recoverInterruptedRecordings(bringUp); });
                });
}

void AppModel::updateSettings(const std::function<void(AppSettings&)>& change) {
  auto changed = settings_;
  change(changed);
  if (changed == settings_) return;
  setSettings(std::move(changed));
  writeOutsideRecordingLanguage();
  QMetaObject::invokeMethod(this, [this] { storeChangedSettings(); }, Qt::QueuedConnection);
}

void AppModel::setAppUse(Modes::AppUse use) {
  setFilter(FolderFilter::all());
  updateSettings([use](AppSettings& settings) { settings.appUse = use; });
}

void AppModel::storeChangedSettings() {
  const auto afterSave = [this] {
    syncCoordinator().setMentionsPatientFiles(featurePolicy().offersPatientFolders);
    syncCoordinator().scheduleSync();
    loadLibrary([this] { setRevision(revision_ + 1); });
  };
  if (!environment_) return afterSave();
  // The settings of this moment: after quick changes the last store holds the latest.
  offMainThread(
      [records = environment_->records, settings = settings_](TolvaCore::StopToken) {
        auto profile = records->ownerProfile();
        profile.settings = settings.ownerSettings(profile.settings);
        records->saveOwnerProfile(profile);
      },
      [afterSave](ScreenRuntime::Outcome<void>) {
        // A failed save keeps the change for this run; the next load brings the stored settings back.
        afterSave();
      });
}

}  // namespace tolva::AppModel
