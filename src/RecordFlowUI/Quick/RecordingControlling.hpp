#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "DeviceCapacity/RecordingSpace.hpp"
#include "RecordingControl/FlowValues.hpp"
#include "RecordingControl/RecordingHold.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Marker.hpp"
#endif

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace tolva::RecordFlowUI {

// What the touch recording screen sees of a recorder, and the four things it
// may ask of it. Main thread only; each signal fires when its value changes.
class RecordingControlling : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~RecordingControlling() override;

  virtual double elapsedSeconds() const = 0;
  virtual float levelDB() const = 0;
  virtual RecordingControl::RecordingLevelState levelState() const = 0;
  virtual RecordingControl::RecordingHold hold() const = 0;
  virtual std::optional<TolvaCore::Date> heldSince() const = 0;
  virtual std::vector<RecordingControl::RecordingPause> pauses() const = 0;
  virtual std::vector<TolvaCore::Marker> markers() const = 0;
  virtual DeviceCapacity::RecordingSpace::Condition space() const = 0;

  bool isInterrupted() const { return std::holds_alternative<RecordingControl::RecordingHold::Interrupted>(hold().value); }

  // A marker of `kind` at the current time.
  virtual void addMarker(TolvaCore::Marker::Kind kind) = 0;
  // A user pause; only while recording.
  virtual void pause() = 0;
  // Ends any hold, recording the gap.
  virtual void resume() = 0;
  // Ends the recording and calls `done` on the main thread once it has ended.
  virtual void finish(std::function<void()> done) = 0;

 signals:
  void elapsedSecondsChanged();
  void levelDBChanged();
  void levelStateChanged();
  void holdChanged();
  void heldSinceChanged();
  void pausesChanged();
  void markersChanged();
  void spaceChanged();
};

}  // namespace tolva::RecordFlowUI
