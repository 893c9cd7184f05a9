#include "RecordFlowUI/Quick/RecordingScreenModel.hpp"

#include "Modes/ModePolicy.hpp"
#include "RecordFlowUI/PauseTimelineScale.hpp"
#include "RecordFlowUI/RecordingClock.hpp"
#include "RecordFlowUI/RecordingScreenTexts.hpp"
#include "RecordingControl/ChapterRow.hpp"

#include <chrono>
#include <cmath>

namespace tolva::RecordFlowUI {

using RecordingControl::RecordingLevelState;
using Space = DeviceCapacity::RecordingSpace::Condition;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString q(const std::optional<std::string>& text) { return text ? q(*text) : QString(); }

ScreenRuntime::ScreenClock::Duration seconds(double s) {
  return std::chrono::duration_cast<ScreenRuntime::ScreenClock::Duration>(std::chrono::duration<double>(s));
}

}  // namespace

RecordingScreenModel::RecordingScreenModel(RecordingControl::RecordingContext context, RecordingControlling& recorder,
                                           bool usesTherapyWording, ScreenRuntime::ScreenClock& clock, WallNow now,
                                           QObject* parent)
    : QObject(parent),
      context_(std::move(context)),
      recorder_(recorder),
      therapy_(usesTherapyWording),
      controls_(RecordingControl::RecordingControls::of(Modes::ModePolicy::of(context_.mode))),
      clock_(clock),
      now_(std::move(now)),
      pauseCount_(recorder.pauses().size()),
      markerCount_(recorder.markers().size()) {
  for (auto signal : {&RecordingControlling::elapsedSecondsChanged, &RecordingControlling::levelDBChanged}) {
    connect(&recorder_, signal, this, &RecordingScreenModel::changed);
  }
  connect(&recorder_, &RecordingControlling::levelStateChanged, this, [this] {
    caution_.levelChanged(recorder_.levelState());
    emit changed();
  });
  // Only a change to full ends the recording, not a screen opened on it.
  connect(&recorder_, &RecordingControlling::spaceChanged, this, [this] {
    if (std::holds_alternative<Space::Full>(recorder_.space().value)) startFinishing();
    emit changed();
  });
  connect(&recorder_, &RecordingControlling::pausesChanged, this, &RecordingScreenModel::onPausesChanged);
  connect(&recorder_, &RecordingControlling::markersChanged, this, [this] {
    if (recorder_.markers().size() != markerCount_) {
      markerCount_ = recorder_.markers().size();
      emit markersCountChanged();
    }
    emit changed();
  });
  connect(&recorder_, &RecordingControlling::holdChanged, this, &RecordingScreenModel::followHold);
  connect(&recorder_, &RecordingControlling::heldSinceChanged, this, &RecordingScreenModel::followHold);
  followHold();
}

void RecordingScreenModel::onPausesChanged() {
  const auto pauses = recorder_.pauses();
  const bool grew = pauses.size() > pauseCount_;
  pauseCount_ = pauses.size();
  if (grew && !pauses.empty()) {
    // Each note gets its own 8 seconds; the earlier wait is withdrawn.
    justResumed_ = pauses.back();
    resumedTimer_ = clock_.after(seconds(resumedNoteSeconds), this, [this] {
      justResumed_.reset();
      emit changed();
    });
  }
  emit changed();
}

// While held with a known start, the "Paused for" line moves every second.
void RecordingScreenModel::followHold() {
  if (recorder_.hold().isHeld() && recorder_.heldSince()) {
    heldTicker_ = clock_.after(seconds(1), this, [this] { followHold(); });
  } else {
    heldTicker_.cancel();
  }
  emit changed();
}

QString RecordingScreenModel::contextLine() const { return q(RecordFlowUI::contextLine(context_)); }

QString RecordingScreenModel::holdKind() const {
  const auto hold = recorder_.hold();
  if (hold.isStopped()) return "stopped";
  if (recorder_.isInterrupted()) return "interrupted";
  return hold.isHeld() ? "paused" : "none";
}

QString RecordingScreenModel::statusText() const { return q(RecordFlowUI::statusText(recorder_.hold(), isFinishing_)); }
bool RecordingScreenModel::dotIsLive() const { return !recorder_.hold().isHeld() && !isFinishing_; }
QString RecordingScreenModel::clockText() const { return q(RecordingClock::text(recorder_.elapsedSeconds())); }
int RecordingScreenModel::clockPointSize() const { return RecordFlowUI::clockPointSize(recorder_.elapsedSeconds()); }

QString RecordingScreenModel::pausedForText() const {
  std::optional<double> held;
  if (auto since = recorder_.heldSince()) held = now_().secondsSinceReferenceDate - since->secondsSinceReferenceDate;
  return q(RecordFlowUI::pausedForText(recorder_.hold(), held));
}

double RecordingScreenModel::levelFraction() const {
  return RecordFlowUI::levelFraction(recorder_.levelDB(), recorder_.isInterrupted());
}

QString RecordingScreenModel::levelStateName() const {
  switch (recorder_.levelState()) {
    case RecordingLevelState::fine: return "fine";
    case RecordingLevelState::tooQuiet: return "tooQuiet";
    case RecordingLevelState::clipping: return "clipping";
  }
  return {};
}

QString RecordingScreenModel::levelValueText() const { return q(RecordFlowUI::levelValueText(recorder_.levelState())); }

QString RecordingScreenModel::cautionText() const {
  if (recorder_.hold().isHeld()) return {};
  const auto state = caution_.caution(recorder_.levelState());
  if (!state) return {};
  return q(adviceText(RecordingControl::levelAdvice(*state, controls_.placement), therapy_));
}

QString RecordingScreenModel::lowSpaceText() const { return q(RecordFlowUI::lowSpaceText(recorder_.space(), isFinishing_)); }

QString RecordingScreenModel::resumedNote() const {
  if (!justResumed_ || recorder_.hold().isHeld()) return {};
  return q(RecordFlowUI::resumedNote(*justResumed_));
}

QVariantMap RecordingScreenModel::interruption() const {
  const auto hold = recorder_.hold();
  auto* interrupted = std::get_if<RecordingControl::RecordingHold::Interrupted>(&hold.value);
  if (!interrupted) return {};
  const auto banner = interruptionBanner(interrupted->byCall, interrupted->resumesItself);
  return {{"symbol", q(banner.symbol)}, {"title", q(banner.title)}, {"detail", q(banner.detail)}};
}

QVariantList RecordingScreenModel::chapterRows() const {
  QVariantList list;
  if (!controls_.showsChapters) return list;
  const auto rows = RecordingControl::ChapterRow::rows(recorder_.markers());
  for (const auto& row : rows) {
    list.append(QVariantMap{{"title", q(chapterTitle(row))},
                            {"start", q(RecordingClock::text(row.startSeconds))},
                            {"isCurrent", row.isCurrent},
                            {"hasRule", row.number < static_cast<std::int64_t>(rows.size())}});
  }
  return list;
}

void RecordingScreenModel::setTimelineWidth(double width) {
  if (width == timelineWidth_) return;
  timelineWidth_ = width;
  emit changed();
}

QVariantList RecordingScreenModel::timelineMarks() const {
  QVariantList list;
  const auto pauses = recorder_.pauses();
  const double total = PauseTimelineScale::totalSeconds(pauses, recorder_.elapsedSeconds());
  for (const auto& gap : pauses) {
    const auto mark = PauseTimelineScale::mark(gap, timelineWidth_, total);
    list.append(QVariantMap{{"x", mark.x}, {"width", mark.width}});
  }
  return list;
}

QString RecordingScreenModel::timelineSummary() const { return q(PauseTimelineScale::summary(recorder_.pauses())); }

QString RecordingScreenModel::markerSummary() const {
  return q(RecordFlowUI::markerSummary(recorder_.markers(), controls_.showsChapters));
}

QVariantList RecordingScreenModel::markerButtons() const {
  QVariantList list;
  for (auto kind : controls_.markerKinds) {
    const auto button = markerButton(kind);
    list.append(QVariantMap{{"title", q(button.title)}, {"symbol", q(button.symbol)}, {"kind", static_cast<int>(kind)}});
  }
  return list;
}

int RecordingScreenModel::buttonRowLeastWidth() const { return RecordFlowUI::buttonRowLeastWidth(controls_.markerKinds); }

QString RecordingScreenModel::holdToFinishTitle() const {
  return q(RecordFlowUI::holdToFinishTitle(context_.mode, therapy_, isFinishing_));
}

QString RecordingScreenModel::carryOnTitle() const { return q(RecordFlowUI::carryOnTitle(recorder_.hold())); }
QString RecordingScreenModel::finishAndSaveTitle() const {
  return isFinishing_ ? "Saving the recording" : "Finish and save";
}

QString RecordingScreenModel::stoppedReason() const {
  const auto hold = recorder_.hold();
  auto* stopped = std::get_if<RecordingControl::RecordingHold::Stopped>(&hold.value);
  return stopped ? q(stoppedReasonText(stopped->reason)) : QString();
}

QString RecordingScreenModel::savedText() const { return q(RecordFlowUI::savedText(recorder_.elapsedSeconds())); }

void RecordingScreenModel::pause() {
  if (!isFinishing_) recorder_.pause();
}

void RecordingScreenModel::resume() {
  if (!isFinishing_) recorder_.resume();
}

void RecordingScreenModel::addMarker(int kind) {
  if (!isFinishing_) recorder_.addMarker(static_cast<TolvaCore::Marker::Kind>(kind));
}

void RecordingScreenModel::dismissCaution() {
  caution_.dismiss(recorder_.levelState());
  emit changed();
}

void RecordingScreenModel::pressFinish() {
  if (isFinishing_ || isPressingFinish_) return;
  isPressingFinish_ = true;
  finishPress_ = clock_.after(seconds(finishHoldSeconds), this, [this] {
    isPressingFinish_ = false;
    startFinishing();
  });
  emit changed();
}

void RecordingScreenModel::moveFinishPress(double dx, double dy) {
  if (std::hypot(dx, dy) > finishHoldDrift) releaseFinish();
}

void RecordingScreenModel::releaseFinish() {
  if (!isPressingFinish_) return;
  finishPress_.cancel();
  isPressingFinish_ = false;
  emit changed();
}

void RecordingScreenModel::askToConfirm() {
  if (isFinishing_) return;
  asksToConfirm_ = true;
  emit changed();
}

void RecordingScreenModel::answerConfirmation(bool endRecording) {
  asksToConfirm_ = false;
  if (endRecording) startFinishing();
  emit changed();
}

void RecordingScreenModel::startFinishing() {
  if (isFinishing_) return;
  isFinishing_ = true;
  finishPress_.cancel();
  isPressingFinish_ = false;
  recorder_.finish([self = QPointer(this)] {
    if (self) emit self->finished();
  });
  emit changed();
}

}  // namespace tolva::RecordFlowUI
