#pragma once
#include "AppCore/SpeedRecords.hpp"
#include "DeviceCapacity/DeviceAssessment.hpp"
#include "LanguagePacks/LanguagePack.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "TolvaCore/StopToken.hpp"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tolva::AppCore {

// Measures this device's transcription speed again: when the user asks
// because the device was found too slow, and once by itself per system build
// and model when the stored check was made on another. Lives on the main
// thread; the measurement runs on a worker of its own. Every change of
// `state` is signalled; the screens rebuild their offer from it.
class SpeedRecheck final : public QObject {
  Q_OBJECT

 public:
  enum class State { idle, running, stillTooSlow, failed };

  // What the application model supplies. All are called on the main thread
  // but `measure`, which runs on the worker and may throw.
  struct Actions {
    // The language pack in use, none when there is none installed.
    std::function<std::optional<LanguagePacks::LanguagePack>()> pack;
    std::function<DeviceCapacity::DeviceAssessment()> assessment;
    // Measures the pack's speed and stores it in the speed records.
    std::function<void(const LanguagePacks::LanguagePack&, TolvaCore::StopToken)> measure;
    // True while a job runs or waits or a recording is in progress.
    std::function<bool()> isBusy;
    // After a measurement ended and the state was set.
    std::function<void()> onChange;
  };

  // `systemVersion` is the operating system's version text.
  SpeedRecheck(std::shared_ptr<SpeedRecords> speeds, std::string systemVersion, Actions actions,
               QObject* parent = nullptr);
  // Stops a measurement in flight and waits for it to return.
  ~SpeedRecheck() override;

  State state() const { return state_; }

  // The user's "Check again": nothing while a measurement runs or when the
  // device is no longer found too slow; `failed` at once while the
  // application is busy or without a pack; else measures and ends
  // `stillTooSlow` or `idle` by the new assessment, `failed` on an error.
  void run();

  // Measures again, once per system build and model pair, when the pack's
  // stored check was made on another build or model. Nothing without a
  // stored check, while a measurement runs, with a forced speed or while
  // the application is busy. Returns at once; never fails.
  void recheckAutomatically();

 signals:
  void stateChanged();

 private:
  void setState(State state);
  void startMeasuring(const LanguagePacks::LanguagePack& pack);

  std::shared_ptr<SpeedRecords> speeds_;
  std::string systemVersion_;
  Actions actions_;
  State state_ = State::idle;
  ScreenRuntime::EngineCalls calls_{1};  // last: stops before the members go
};

}  // namespace tolva::AppCore
