#pragma once
#include "Modes/FeaturePolicy.hpp"
#include "SettingsUI/PrivacyActions.hpp"
#include "SettingsUI/PrivacyHome.hpp"
#include "SettingsUI/PrivacySettings.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tolva::SettingsUI {

// The settings home screen: the privacy settings it changes (auto-lock,
// names, overlap, keeping periods), the rows that the usage mode, the status
// and the host's actions show, and its delete-everything confirmation. Every
// settings change goes to the host at once through `onChange`; every row
// that leads elsewhere calls the host's action.
class PrivacyModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(QVariantMap rows READ rows NOTIFY statusChanged)
  Q_PROPERTY(QString summary READ summary NOTIFY statusChanged)
  Q_PROPERTY(QString unlockTitle READ unlockTitle NOTIFY statusChanged)
  Q_PROPERTY(QString unlockSubtitle READ unlockSubtitle NOTIFY statusChanged)
  Q_PROPERTY(QVariantList autoLockChoices READ autoLockChoices CONSTANT)
  Q_PROPERTY(int autoLockIndex READ autoLockIndex NOTIFY changed)
  Q_PROPERTY(QVariantList nameChoices READ nameChoices CONSTANT)
  Q_PROPERTY(int nameIndex READ nameIndex NOTIFY changed)
  Q_PROPERTY(bool sharesAudioAtSpeechCuts READ sharesAudioAtSpeechCuts NOTIFY changed)
  Q_PROPERTY(QVariantList audioChoices READ audioChoices NOTIFY changed)
  Q_PROPERTY(int audioIndex READ audioIndex NOTIFY changed)
  Q_PROPERTY(QVariantList transcriptChoices READ transcriptChoices NOTIFY changed)
  Q_PROPERTY(int transcriptIndex READ transcriptIndex NOTIFY changed)
  Q_PROPERTY(qint64 audioDays READ audioDays NOTIFY changed)
  Q_PROPERTY(bool keepsAudioForever READ keepsAudioForever NOTIFY changed)
  Q_PROPERTY(qint64 transcriptYears READ transcriptYears NOTIFY changed)
  Q_PROPERTY(bool keepsTranscriptsForever READ keepsTranscriptsForever NOTIFY changed)
  Q_PROPERTY(QString backup READ backup NOTIFY statusChanged)
  Q_PROPERTY(QString voiceTitle READ voiceTitle NOTIFY statusChanged)
  Q_PROPERTY(QString voiceSubtitle READ voiceSubtitle NOTIFY statusChanged)
  Q_PROPERTY(QString voiceTrailing READ voiceTrailing NOTIFY statusChanged)
  Q_PROPERTY(QString aboutICloud READ aboutICloud CONSTANT)
  Q_PROPERTY(QString deleteFootnote READ deleteFootnote NOTIFY statusChanged)
  Q_PROPERTY(QString deletionMessage READ deletionMessage NOTIFY statusChanged)
  Q_PROPERTY(bool isConfirmingDeletion READ isConfirmingDeletion NOTIFY changed)
  Q_PROPERTY(int deletions READ deletions NOTIFY changed)

 public:
  PrivacyModel(PrivacySettings settings, PrivacyStatus status, Modes::FeaturePolicy features, PrivacyActions actions,
               std::function<void(const PrivacySettings&)> onChange, QObject* parent = nullptr);

  QVariantMap rows() const;
  QString summary() const;
  QString unlockTitle() const;
  QString unlockSubtitle() const;
  QVariantList autoLockChoices() const;
  int autoLockIndex() const;
  QVariantList nameChoices() const;
  int nameIndex() const;
  bool sharesAudioAtSpeechCuts() const { return settings_.sharesAudioAtSpeechCuts; }
  QVariantList audioChoices() const;
  int audioIndex() const;
  QVariantList transcriptChoices() const;
  int transcriptIndex() const;
  qint64 audioDays() const { return settings_.retention.audioDaysAfterApproval(); }
  bool keepsAudioForever() const { return settings_.retention.keepsAudioForever(); }
  qint64 transcriptYears() const { return settings_.retention.transcriptYears(); }
  bool keepsTranscriptsForever() const { return settings_.retention.keepsTranscriptsForever(); }
  QString backup() const;
  QString voiceTitle() const;
  QString voiceSubtitle() const;
  QString voiceTrailing() const;
  QString aboutICloud() const;
  QString deleteFootnote() const;
  QString deletionMessage() const;
  bool isConfirmingDeletion() const { return confirmingDeletion_; }
  int deletions() const { return deletions_; }
  const PrivacySettings& settings() const { return settings_; }

  // A status that changes while the screen shows changes its rows at once.
  void setStatus(const PrivacyStatus& status);

  Q_INVOKABLE void chooseAutoLock(int index);
  Q_INVOKABLE void chooseNames(int index);
  Q_INVOKABLE void setSharesAudioAtSpeechCuts(bool on);
  Q_INVOKABLE void chooseAudio(int index);
  Q_INVOKABLE void chooseTranscript(int index);
  // Writes a keeping value as the choice rows do, for values not offered.
  Q_INVOKABLE void setAudioKeeping(qint64 value);
  Q_INVOKABLE void setTranscriptKeeping(qint64 value);
  // Calls the host's action behind a row, by the row's identifier
  // ("languages", "app-use", "icloud-sync", …); an absent one does nothing.
  Q_INVOKABLE void open(const QString& row);
  // Puts the share message with the product page's address on the
  // clipboard, this desktop's way of passing it on.
  Q_INVOKABLE void sharePage();
  Q_INVOKABLE void startDeletion();
  Q_INVOKABLE void answerDeletion(bool confirmed);

 signals:
  void changed();
  void statusChanged();

 private:
  template <class Change>
  void update(Change change);
  bool syncIsOn() const { return status_.sync && status_.sync->isOn; }
  VoiceRow voiceRowNow() const;

  PrivacySettings settings_;
  PrivacyStatus status_;
  const Modes::FeaturePolicy features_;
  const PrivacyActions actions_;
  std::function<void(const PrivacySettings&)> onChange_;
  bool confirmingDeletion_ = false;
  int deletions_ = 0;
};

}  // namespace tolva::SettingsUI
