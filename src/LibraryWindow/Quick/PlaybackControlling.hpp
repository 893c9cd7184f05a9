#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tolva::LibraryWindow {

// The player behind the player bar, whatever plays: the bar reads its three
// values and calls its two operations, and redraws on `playbackChanged`.
// Main thread only.
class PlaybackControlling : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("An interface.")
  Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY playbackChanged)
  Q_PROPERTY(double positionSeconds READ positionSeconds NOTIFY playbackChanged)
  Q_PROPERTY(double durationSeconds READ durationSeconds NOTIFY playbackChanged)
  // The clock texts and the slider's upper end (at least 1).
  Q_PROPERTY(QString positionText READ positionText NOTIFY playbackChanged)
  Q_PROPERTY(QString durationText READ durationText NOTIFY playbackChanged)
  Q_PROPERTY(double sliderEnd READ sliderEnd NOTIFY playbackChanged)

 public:
  using QObject::QObject;

  virtual bool isPlaying() const = 0;
  virtual double positionSeconds() const = 0;
  virtual double durationSeconds() const = 0;
  Q_INVOKABLE virtual void togglePlayback() = 0;
  Q_INVOKABLE virtual void seek(double seconds) = 0;

  QString positionText() const;
  QString durationText() const;
  double sliderEnd() const;

 signals:
  void playbackChanged();
};

}  // namespace tolva::LibraryWindow
