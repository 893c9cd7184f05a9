#pragma once
#include "RecordFlowUI/Quick/RecordingControlling.hpp"

#ifndef Q_MOC_RUN
#include "ScreenRuntime/ScreenClock.hpp"
#endif

namespace tolva::RecordFlowUI {

// A recorder that records nothing, for previews and screen tests: a clock
// that runs in steps of 0.1 seconds on the screen clock, a level that wavers
// around its resting level, pauses with their gaps, markers, and a finish
// that takes 0.4 seconds. The level state and the space keep the values it
// was made with.
class SampleRecorder final : public RecordingControlling {
  Q_OBJECT

 public:
  using WallNow = std::function<TolvaCore::Date()>;

  struct Values {
    double elapsedSeconds = 0;
    float levelDB = -30;
    RecordingControl::RecordingLevelState levelState = RecordingControl::RecordingLevelState::fine;
    bool startsInterrupted = false;  // interrupted by another app, carrying on by itself
    std::optional<RecordingControl::RecordingHold> hold;  // wins over `startsInterrupted`
    std::optional<TolvaCore::Date> heldSince;
    std::vector<RecordingControl::RecordingPause> pauses;
    std::vector<TolvaCore::Marker> markers;
    DeviceCapacity::RecordingSpace::Condition space{DeviceCapacity::RecordingSpace::Condition::Fine{}};
  };

  // `clock` and `now` must outlive the recorder. With `ticking` the clock
  // starts at once; without, the values never move by themselves.
  SampleRecorder(Values values, bool ticking, ScreenRuntime::ScreenClock& clock, WallNow now,
                 QObject* parent = nullptr);

  double elapsedSeconds() const override { return elapsedSeconds_; }
  float levelDB() const override { return levelDB_; }
  RecordingControl::RecordingLevelState levelState() const override { return levelState_; }
  RecordingControl::RecordingHold hold() const override { return hold_; }
  std::optional<TolvaCore::Date> heldSince() const override { return heldSince_; }
  std::vector<RecordingControl::RecordingPause> pauses() const override { return pauses_; }
  std::vector<TolvaCore::Marker> markers() const override { return markers_; }
  DeviceCapacity::RecordingSpace::Condition space() const override { return space_; }
  bool isFinished() const { return isFinished_; }
  bool isTicking() const { return ticking_; }

  void addMarker(TolvaCore::Marker::Kind kind) override;
  void pause() override;
  void resume() override;
  void finish(std::function<void()> done) override;

  // One clock step: time and level move only while not held.
  void advanceClock();

 signals:
  void finishedChanged();

 private:
  void scheduleTick();

  template <class Value>
  void assign(Value& field, Value value, void (RecordingControlling::*changed)()) {
    if (field == value) return;
    field = std::move(value);
    emit(this->*changed)();
  }

  double elapsedSeconds_;
  float levelDB_;
  const float restingLevelDB_;
  RecordingControl::RecordingLevelState levelState_;
  RecordingControl::RecordingHold hold_;
  std::optional<TolvaCore::Date> heldSince_;
  std::vector<RecordingControl::RecordingPause> pauses_;
  std::vector<TolvaCore::Marker> markers_;
  DeviceCapacity::RecordingSpace::Condition space_;
  bool isFinished_ = false;
  bool ticking_ = false;

  ScreenRuntime::ScreenClock& clock_;
  WallNow now_;
  ScreenRuntime::ScreenTimer ticker_;
  ScreenRuntime::ScreenTimer finishing_;
};

}  // namespace tolva::RecordFlowUI
