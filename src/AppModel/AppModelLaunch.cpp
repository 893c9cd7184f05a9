// The launch, the unlock and finishing first-run setup.
// The recorder's headers before Qt, whose "emit" keyword would break them.
#include "RecordingControl/VoiceEnroller.hpp"

#include "AppModel/AppModel.hpp"

#include "Vault/KeychainKeyStore.hpp"
#include "Vault/VaultError.hpp"

namespace tolva::AppModel {

using AppServices::DiagnosticEvent;

namespace {

constexpr const char* unlockReason = "Unlock your recordings and transcripts";

// The master key in the keyring; keeps the keyring and the authentication
// alive for as long as the vault holds it.
class MasterKeyStore final : public Vault::KeyStore {
 public:
  MasterKeyStore(const AppPlatform& platform)
      : store_(platform.secureStore),
        authentication_(platform.authentication),
        keychain_(platform.applicationIdentifier, "master-key", *store_, *authentication_) {}

  bool hasMasterKey() override { return keychain_.hasMasterKey(); }
  void saveMasterKey(const Vault::SecretBytes& key) override { keychain_.saveMasterKey(key); }
  Vault::SecretBytes readMasterKey(const std::string& reason) override { return keychain_.readMasterKey(reason); }
  void deleteMasterKey() override { keychain_.deleteMasterKey(); }

 private:
  std::shared_ptr<PlatformSecureStore::SecureStore> store_;
  std::shared_ptr<PlatformSecureStore::LocalAuthentication> authentication_;
  Vault::KeychainKeyStore keychain_;
};

bool isKeyMissing(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Vault::VaultError& vault) {
    return vault.kind() == Vault::VaultError::Kind::noMasterKey ||
           vault.kind() == Vault::VaultError::Kind::passcodeNotSet;
  } catch (...) {
    return false;
  }
}

void finish(const AppModel::Done& done) {
  if (done) done();
}

}  // namespace

AppEnvironment AppModel::openEnvironment() const {
  return AppEnvironment::open(platform_.paths(), std::make_shared<MasterKeyStore>(platform_), platform_.systemBuild,
                              hooks_);
}

bool AppModel::setupCompleted() const {
  const auto value = platform_.preferences->value(hooks_.scopedKey("setupCompleted"));
  return value && value->is_boolean() && value->get<bool>();
}

void AppModel::launch(Done done) {
  if (phase_ != Phase::launching || environment_) return finish(done);
  hooks_ = LaunchHooks::current();
  wasSetUpAtLaunch_ = setupCompleted();
  try {
    environment_ = openEnvironment();
  } catch (...) {
    // The window shows the failed phase; the error has no words for people.
    setPhase(Phase::failed);
    return finish(done);
  }
  offMainThread([security = platform_.deviceSecurity](TolvaCore::StopToken) { return security->currentStatus(); },
                [this, done](ScreenRuntime::Outcome<SettingsUI::DeviceSecurityStatus> status) {
                  setBiometry(status.value().biometry);
                  syncCoordinator().open(*environment_, biometry_, [this, done] { launchAfterOpening(done); });
                });
}

void AppModel::launchAfterOpening(Done done) {
  if (setupCompleted()) {
    setPhase(Phase::main);
    setLock(LockState::locked);
    if (hooks_.noAutoUnlock) return finish(done);
    return unlock(done);
  }
  if (hooks_.skipsSetup && hooks_.modelsDirectory)
    return finishSetup("he", hooks_.appUse.value_or(Modes::AppUse::therapy), done);
  beginSetup();
  finish(done);
}

void AppModel::unlock(Done done) {
  if (!environment_ || !lock_ || *lock_ == LockState::unlocking) return finish(done);
  setLock(LockState::unlocking);
  offMainThread([vault = environment_->vault](TolvaCore::StopToken) { vault->unlock(unlockReason); },
                [this, done](ScreenRuntime::Outcome<void> unlocked) {
                  if (!unlocked.succeeded()) return unlockFailed(unlocked.error(), done);
                  setLock(std::nullopt);
                  platform_.record(DiagnosticEvent::Kind::appUnlocked, std::nullopt);
                  loadAfterUnlock(done);
                });
}

void AppModel::unlockFailed(std::exception_ptr error, Done done) {
  if (!isKeyMissing(error)) {
    setLock(LockState::failed);
    lockVaultIfIdle();
    return finish(done);
  }
  offMainThread([security = platform_.deviceSecurity](TolvaCore::StopToken) { return security->currentStatus(); },
                [this, done](ScreenRuntime::Outcome<SettingsUI::DeviceSecurityStatus> status) {
                  setLock(status.value().hasPasscode ? LockState::keyMissing : LockState::passcodeMissing);
                  lockVaultIfIdle();
                  finish(done);
                });
}

void AppModel::finishSetup(TolvaCore::LanguageCode language, Modes::AppUse use, Done done) {
  if (!environment_) return finish(done);
  const auto now = platform_.wallClock->currentDate();
  offMainThread(
      [environment = *environment_, language, use, pending = pendingVoice_, now](TolvaCore::StopToken) {
        // Read here: the voice enroller writes it from its own thread.
        const auto voice = pending ? pending->embedding() : std::nullopt;
        auto& vault = *environment.vault;
        if (vault.hasMasterKey()) {
          // A stored key may only make way while nothing is sealed under it:
          // replacing it would leave the stored library unreadable.
          if (environment.records->holdsSealedRecords()) throw Vault::VaultError::masterKeyExists();
          vault.eraseMasterKey();
        }
        vault.createMasterKey();
        auto profile = environment.records->ownerProfile();
        profile.settings = AppSettings::defaults(language, use).ownerSettings(profile.settings);
        if (voice) {
          profile.voiceEmbedding = voice;
          profile.enrolledAt = now;
        }
        environment.records->saveOwnerProfile(profile);
      },
      [this, done](ScreenRuntime::Outcome<void> written) {
        if (!written.succeeded()) return setupFailed(done);
        try {
          platform_.preferences->setValue(hooks_.scopedKey("setupCompleted"), true);
        } catch (...) {
          // Unwritten, the next launch would set the library up again.
          return setupFailed(done);
        }
        setLock(std::nullopt);
        setPhase(Phase::main);
        loadAfterUnlock([this, done] {
          syncCoordinator().setMentionsPatientFiles(settings_.appUse == Modes::AppUse::therapy);
          finish(done);
        });
      });
}

void AppModel::setupFailed(Done done) {
  if (phase_ == Phase::launching) beginSetup();
  setNotice(Notice::setupFailed);
  finish(done);
}

}  // namespace tolva::AppModel
