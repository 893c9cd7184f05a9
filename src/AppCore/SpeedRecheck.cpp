#include "AppCore/SpeedRecheck.hpp"

namespace tolva::AppCore {

namespace {

bool isTooSlow(const DeviceCapacity::DeviceAssessment& assessment) {
  return assessment.blocker && std::holds_alternative<DeviceCapacity::TranscriptionBlocker::TooSlow>(assessment.blocker->reason);
}

}  // namespace

SpeedRecheck::SpeedRecheck(std::shared_ptr<SpeedRecords> speeds, std::string systemVersion, Actions actions,
                           QObject* parent)
    : QObject(parent), speeds_(std::move(speeds)), systemVersion_(std::move(systemVersion)), actions_(std::move(actions)) {}

SpeedRecheck::~SpeedRecheck() = default;

void SpeedRecheck::setState(State state) {
  if (state_ == state) return;
  state_ = state;
  emit stateChanged();
}

void SpeedRecheck::run() {
  if (state_ == State::running || !isTooSlow(actions_.assessment())) return;
  const auto pack = actions_.isBusy() ? std::nullopt : actions_.pack();
  if (!pack) return setState(State::failed);
  startMeasuring(*pack);
}

void SpeedRecheck::recheckAutomatically() {
  if (state_ == State::running || speeds_->forcedMinutesPerHour() || actions_.isBusy()) return;
  const auto pack = actions_.pack();
  if (!pack) return;
  const auto mark = systemVersion_ + "|" + pack->modelID;
  bool due = false;
  try {
    speeds_->update(pack->id, [&](DeviceCapacity::PackSpeedRecord& record) {
      due = record.check && record.needsCheck(systemVersion_, pack->modelID) && record.automaticRecheck != mark;
      if (due) record.automaticRecheck = mark;
      return due;
    });
  } catch (const std::exception&) {
    return;  // without the mark kept, measuring now would repeat at every launch
  }
  if (due) startMeasuring(*pack);
}

void SpeedRecheck::startMeasuring(const LanguagePacks::LanguagePack& pack) {
  setState(State::running);
  calls_.run(
      this, {}, [measure = actions_.measure, pack](TolvaCore::StopToken stop) { measure(pack, stop); },
      [this](ScreenRuntime::Outcome<void> outcome) {
        if (!outcome.succeeded()) {
          setState(State::failed);
        } else {
          setState(isTooSlow(actions_.assessment()) ? State::stillTooSlow : State::idle);
        }
        if (actions_.onChange) actions_.onChange();
      });
}

}  // namespace tolva::AppCore
