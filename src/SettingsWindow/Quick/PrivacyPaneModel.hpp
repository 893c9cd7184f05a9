#pragma once
#include "SettingsWindow/Quick/SettingsHost.hpp"
#include "TolvaUI/Layout.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tolva::SettingsWindow {

class ActivityLogModel;

// The Privacy pane: the privacy settings and keeping periods, the activity
// log and acknowledgements sheets, the maker's pages, and deleting
// everything, through the sync model's scope sheet while sync is on and a
// confirmation otherwise. Which rows show follows the application's use.
class PrivacyPaneModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the settings window.")
  Q_PROPERTY(QString summary READ summary NOTIFY changed)
  Q_PROPERTY(bool sharesAudioAtSpeechCuts READ sharesAudioAtSpeechCuts WRITE setSharesAudioAtSpeechCuts NOTIFY changed)
  Q_PROPERTY(bool showsNames READ showsNames NOTIFY changed)
  Q_PROPERTY(bool showsFullNames READ showsFullNames WRITE setShowsFullNames NOTIFY changed)
  Q_PROPERTY(bool showsKeeping READ showsKeeping NOTIFY changed)
  Q_PROPERTY(QStringList audioChoices READ audioChoices NOTIFY changed)
  Q_PROPERTY(int audioIndex READ audioIndex NOTIFY changed)
  Q_PROPERTY(QStringList transcriptChoices READ transcriptChoices NOTIFY changed)
  Q_PROPERTY(int transcriptIndex READ transcriptIndex NOTIFY changed)
  Q_PROPERTY(bool showsActivityLogButton READ showsActivityLogButton NOTIFY changed)
  Q_PROPERTY(bool offersSync READ offersSync NOTIFY changed)
  Q_PROPERTY(QString aboutICloud READ aboutICloud CONSTANT)
  Q_PROPERTY(QString deletionMessage READ deletionMessage NOTIFY changed)
  Q_PROPERTY(bool isConfirmingDelete READ isConfirmingDelete NOTIFY sheetsChanged)
  Q_PROPERTY(bool isChoosingDeletionScope READ isChoosingDeletionScope NOTIFY sheetsChanged)
  Q_PROPERTY(QObject* syncModel READ syncModel NOTIFY changed)
  Q_PROPERTY(QObject* activityLog READ activityLog NOTIFY sheetsChanged)
  Q_PROPERTY(bool showsAcknowledgements READ showsAcknowledgements WRITE setShowsAcknowledgements NOTIFY sheetsChanged)
  // [{name, role, notice, licenceName, licenceLink, links}]
  Q_PROPERTY(QVariantList credits READ credits CONSTANT)

 public:
  explicit PrivacyPaneModel(SettingsHost& host, QObject* parent = nullptr);

  TolvaUI::LibraryReach reach() const;
  QString summary() const;
  bool sharesAudioAtSpeechCuts() const { return host_.settings().privacy.sharesAudioAtSpeechCuts; }
  void setSharesAudioAtSpeechCuts(bool on);
  bool showsNames() const { return host_.settings().featurePolicy().offersPatientFolders; }
  bool showsFullNames() const;
  void setShowsFullNames(bool on);
  bool showsKeeping() const { return host_.settings().featurePolicy().appliesRetention; }
  QStringList audioChoices() const;
  int audioIndex() const;
  QStringList transcriptChoices() const;
  int transcriptIndex() const;
  bool showsActivityLogButton() const { return host_.settings().featurePolicy().showsActivityLog; }
  bool offersSync() const { return host_.syncModel() != nullptr; }
  QString aboutICloud() const;
  QString deletionMessage() const;
  bool isConfirmingDelete() const { return isConfirmingDelete_; }
  bool isChoosingDeletionScope() const;
  QObject* syncModel() const;
  QObject* activityLog() const;
  bool showsAcknowledgements() const { return showsAcknowledgements_; }
  void setShowsAcknowledgements(bool shown);
  QVariantList credits() const;

  // "Delete recordings": the period or keeping forever; the day count stays
  // when "Never" is chosen.
  Q_INVOKABLE void chooseAudio(int index);
  // "Keep transcripts", the same way.
  Q_INVOKABLE void chooseTranscript(int index);
  Q_INVOKABLE void openActivityLog();
  Q_INVOKABLE void closeActivityLog();
  Q_INVOKABLE void openPage(const QString& name) { host_.openWebPage(name.toStdString()); }
  // The scope sheet, preset to everywhere, while sync is on; else the dialog.
  Q_INVOKABLE void startDeletion();
  Q_INVOKABLE void answerDeletion(bool confirmed);

 signals:
  void changed();
  void sheetsChanged();

 private:
  SettingsHost& host_;
  bool isConfirmingDelete_ = false;
  bool showsAcknowledgements_ = false;
  ActivityLogModel* activityLog_ = nullptr;
};

}  // namespace tolva::SettingsWindow
