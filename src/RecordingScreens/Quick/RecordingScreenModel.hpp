#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "DesktopRecording/MacRecordingModel.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#endif

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tolva::RecordingScreens {

// What the new-recording sheet, the permission screen and the recording
// window show of one desktop recording model, as maps the views bind to,
// and the commands they forward to it. Lives on the main thread; the model
// and `calls` must outlive it.
class RecordingScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application or the gallery.")
  Q_PROPERTY(QString phase READ phase NOTIFY changed)
  Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY changed)
  Q_PROPERTY(QVariantMap form READ form NOTIFY changed)
  Q_PROPERTY(QVariantMap permission READ permission NOTIFY changed)
  Q_PROPERTY(QVariantMap window READ window NOTIFY changed)

 public:
  RecordingScreenModel(DesktopRecording::MacRecordingModel& model, ScreenRuntime::EngineCalls& calls,
                       QObject* parent = nullptr);

  QString phase() const;
  bool isPreparing() const { return model_.state().isPreparing; }
  QVariantMap form() const;
  QVariantMap permission() const;
  QVariantMap window() const;
  DesktopRecording::MacRecordingModel& recording() { return model_; }

  // The form's choices, by the index of the choice in its list.
  Q_INVOKABLE void chooseSource(int index);
  Q_INVOKABLE void chooseSoundFrom(int index);
  Q_INVOKABLE void chooseMicrophone(int index);
  Q_INVOKABLE void useBuiltInMicrophone();
  Q_INVOKABLE void chooseMode(int index);
  Q_INVOKABLE void chooseSpeakers(int index);
  Q_INVOKABLE void chooseLanguage(int index);
  Q_INVOKABLE void choosePatient(int index);
  Q_INVOKABLE void chooseSessionType(int index);
  Q_INVOKABLE void chooseDiscussesPatients(int index);
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void start();

  // The permission screen: asks for the permission of the row at `index`
  // while the model still waits for permissions.
  Q_INVOKABLE void allow(int index);
  Q_INVOKABLE void openSettings(int index);
  Q_INVOKABLE void recordMicrophoneOnly();
  Q_INVOKABLE void continueRecording();
  Q_INVOKABLE void refreshPermissions();

  // The recording window.
  Q_INVOKABLE void markMoment();
  Q_INVOKABLE void pauseOrResume();
  Q_INVOKABLE void finish();

 signals:
  void changed();

 private:
  DesktopRecording::MacRecordingModel& model_;
  ScreenRuntime::EngineCalls& calls_;
};

// The language's name for the reader, or the code when it has none.
QString languageName(const QString& code);

}  // namespace tolva::RecordingScreens
