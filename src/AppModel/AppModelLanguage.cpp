// A recording given a new transcription language and recognised again.
#include "AppModel/AppModel.hpp"

#include "LanguagePacks/PackLibrary.hpp"
#include "Records/RecordsError.hpp"

namespace tolva::AppModel {

namespace {

// What the store work of a language change found.
struct LanguageChange {
  bool hasPack = false;
  TolvaCore::JobStage stage = TolvaCore::JobStage::recorded;  // after the reset
};

}  // namespace

void AppModel::changeLanguage(const TolvaCore::Uuid& session, TolvaCore::LanguageCode language, Done done) {
  const auto finish = [done] {
    if (done) done();
  };
  if (!environment_) return finish();
  offMainThread(
      [records = environment_->records, session](TolvaCore::StopToken) { return records->session(session); },
      [this, session, language, finish](ScreenRuntime::Outcome<std::optional<Records::Session>> stored) {
        if (!stored.succeeded() || !stored.value() || !environment_) return finish();
        if (stored.value()->audioDestroyedAt) {
          setNotice(Notice::soundDeleted);
          return finish();
        }
        syncCoordinator().prepareSound(session, [this, session, language, finish](bool ready) {
          if (!ready) {
            setNotice(Notice::soundInICloudOnly);
            return finish();
          }
          if (!environment_) return finish();
          recogniseAgain(session, language, finish);
        });
      });
}

void AppModel::recogniseAgain(const TolvaCore::Uuid& session, const TolvaCore::LanguageCode& language, Done done) {
  offMainThread(
      [records = environment_->records, packs = environment_->models.packs, session,
       language](TolvaCore::StopToken) -> LanguageChange {
        if (!packs->installedPack(language)) return {};
        auto stored = records->session(session);
        if (!stored) throw Records::RecordsError::sessionNotFound(session);
        stored->language = language;
        records->updateSession(*stored);
        records->unverify(session);
        // Recognition and everything after it is done again in the new
        // language: the store lowers the stage to the one before it.
        records->resetStage(TolvaCore::JobStage::recognizing, session);
        try {
          records->clearFailedAttempts(session);
        } catch (const std::exception&) {
          // Old failures only shorten the job's retries; the change goes on.
        }
        LanguageChange change{true, TolvaCore::JobStage::recorded};
        try {
          if (const auto reset = records->session(session)) change.stage = reset->stage;
        } catch (const std::exception&) {
          // An unreadable stage starts the job from the beginning.
        }
        return change;
      },
      [this, session, done](ScreenRuntime::Outcome<LanguageChange> change) {
        if (!change.succeeded() || !change.value().hasPack) {
          setNotice(Notice::saveFailed);
          return done();
        }
        jobs().enqueue({session, std::nullopt, change.value().stage, std::nullopt});
        syncCoordinator().scheduleSync();
        refreshLibrary();
        showProcessing(session);
        done();
      });
}

}  // namespace tolva::AppModel
