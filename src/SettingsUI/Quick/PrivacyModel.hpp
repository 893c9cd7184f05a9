#pragma once
#include "SettingsUI/PrivacySettings.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tolva::SettingsUI {

// The privacy settings the settings screen changes (auto-lock, keeping
// periods) and its delete-everything confirmation. Every change goes to the
// host at once through `onChange`.
class PrivacyModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(QString summary READ summary CONSTANT)
  Q_PROPERTY(QString unlockTitle READ unlockTitle CONSTANT)
  Q_PROPERTY(QString unlockSubtitle READ unlockSubtitle CONSTANT)
  Q_PROPERTY(QVariantList autoLockChoices READ autoLockChoices CONSTANT)
  Q_PROPERTY(int autoLockIndex READ autoLockIndex NOTIFY changed)
  Q_PROPERTY(QVariantList audioChoices READ audioChoices NOTIFY changed)
  Q_PROPERTY(int audioIndex READ audioIndex NOTIFY changed)
  Q_PROPERTY(QVariantList transcriptChoices READ transcriptChoices NOTIFY changed)
  Q_PROPERTY(int transcriptIndex READ transcriptIndex NOTIFY changed)
  Q_PROPERTY(qint64 audioDays READ audioDays NOTIFY changed)
  Q_PROPERTY(bool keepsAudioForever READ keepsAudioForever NOTIFY changed)
  Q_PROPERTY(qint64 transcriptYears READ transcriptYears NOTIFY changed)
  Q_PROPERTY(bool keepsTranscriptsForever READ keepsTranscriptsForever NOTIFY changed)
  Q_PROPERTY(QString backup READ backup CONSTANT)
  Q_PROPERTY(QString deleteFootnote READ deleteFootnote CONSTANT)
  Q_PROPERTY(QString deletionMessage READ deletionMessage CONSTANT)
  Q_PROPERTY(bool isConfirmingDeletion READ isConfirmingDeletion NOTIFY changed)
  Q_PROPERTY(int deletions READ deletions NOTIFY changed)

 public:
  PrivacyModel(PrivacySettings settings, PrivacyStatus status, std::function<void(const PrivacySettings&)> onChange,
               std::function<void()> deleteEverything, QObject* parent = nullptr);

  QString summary() const;
  QString unlockTitle() const;
  QString unlockSubtitle() const;
  QVariantList autoLockChoices() const;
  int autoLockIndex() const;
  QVariantList audioChoices() const;
  int audioIndex() const;
  QVariantList transcriptChoices() const;
  int transcriptIndex() const;
  qint64 audioDays() const { return settings_.retention.audioDaysAfterApproval(); }
  bool keepsAudioForever() const { return settings_.retention.keepsAudioForever(); }
  qint64 transcriptYears() const { return settings_.retention.transcriptYears(); }
  bool keepsTranscriptsForever() const { return settings_.retention.keepsTranscriptsForever(); }
  QString backup() const;
  QString deleteFootnote() const;
  QString deletionMessage() const;
  bool isConfirmingDeletion() const { return confirmingDeletion_; }
  int deletions() const { return deletions_; }
  const PrivacySettings& settings() const { return settings_; }

  Q_INVOKABLE void chooseAutoLock(int index);
  Q_INVOKABLE void chooseAudio(int index);
  Q_INVOKABLE void chooseTranscript(int index);
  // Writes a keeping value as the choice rows do, for values not offered.
  Q_INVOKABLE void setAudioKeeping(qint64 value);
  Q_INVOKABLE void setTranscriptKeeping(qint64 value);
  Q_INVOKABLE void startDeletion();
  Q_INVOKABLE void answerDeletion(bool confirmed);

 signals:
  void changed();

 private:
  template <class Change>
  void update(Change change);
  bool syncIsOn() const { return status_.sync && status_.sync->isOn; }

  PrivacySettings settings_;
  PrivacyStatus status_;
  std::function<void(const PrivacySettings&)> onChange_;
  std::function<void()> deleteEverything_;
  bool confirmingDeletion_ = false;
  int deletions_ = 0;
};

}  // namespace tolva::SettingsUI
