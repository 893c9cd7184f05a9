#include "RecordFlowUI/Screens/RecordFlowScreens.hpp"

#include "RecordFlowUI/Quick/ConversationSetupModel.hpp"
#include "RecordFlowUI/Quick/MeetingSetupModel.hpp"
#include "RecordFlowUI/FlowTexts.hpp"
#include "RecordFlowUI/RecordFlowSamples.hpp"
#include "RecordFlowUI/Quick/RecordingScreenModel.hpp"
#include "RecordFlowUI/Quick/RecordingTypeModel.hpp"
#include "RecordFlowUI/Quick/SampleRecorder.hpp"
#include "ScreenRuntime/SystemScreenClock.hpp"

#include <memory>

namespace tolva::RecordFlowUI {

namespace {

using Modes::AppUse;
using Modes::FeaturePolicy;
using RecordingControl::RecordingHold;
using TolvaCore::RecordingMode;

// A still preview recorder and its screen model; the clock outlives both.
class PreviewRecording : public QObject {
 public:
  PreviewRecording(RecordingMode mode, std::optional<RecordingHold> hold, QObject* owner) : QObject(owner) {
    const RecordFlowSamples samples{TolvaCore::Date::now()};
    auto sample = samples.recording(mode);
    SampleRecorder::Values values{sample.elapsedSeconds, sample.levelDB, sample.levelState, false, hold,
                                  std::nullopt, {}, sample.markers};
    if (hold) {
      values.heldSince = TolvaCore::Date::now().advanced(-95);
      values.pauses = {{600, 42, false}};
    }
    recorder = std::make_unique<SampleRecorder>(std::move(values), false, clock, &TolvaCore::Date::now);
    model = std::make_unique<RecordingScreenModel>(samples.context(mode), *recorder, true, clock,
                                                   &TolvaCore::Date::now);
  }

  ScreenRuntime::SystemScreenClock clock;
  std::unique_ptr<SampleRecorder> recorder;
  std::unique_ptr<RecordingScreenModel> model;
};

QVariantMap withModel(QObject* model) { return {{"model", QVariant::fromValue(model)}}; }

TolvaUI::GalleryScreen recording(const char* name, RecordingMode mode, std::optional<RecordingHold> hold = {}) {
  return {name, "Tolva.RecordFlowUI", "RecordingScreen",
          [=](QObject* owner) { return withModel((new PreviewRecording(mode, hold, owner))->model.get()); }};
}

TolvaUI::GalleryScreen typePicker(const char* name, AppUse use) {
  return {name, "Tolva.RecordFlowUI", "RecordingTypeScreen", [=](QObject* owner) {
            return withModel(new RecordingTypeModel(FeaturePolicy::of(use), "Hebrew", owner));
          }};
}

TolvaUI::GalleryScreen meeting(const char* name, AppUse use) {
  return {name, "Tolva.RecordFlowUI", "MeetingSetupScreen", [=](QObject* owner) {
            const RecordFlowSamples samples{TolvaCore::Date::now()};
            return withModel(
                new MeetingSetupModel(samples.meetingSetup(), FeaturePolicy::of(use).asksClinicalMaterial, owner));
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> recordFlowScreens() {
  using RecordingControl::RecordingStopReason;
  return {
      typePicker("recordflow.type.therapy", AppUse::therapy),
      typePicker("recordflow.type.general", AppUse::general),
      {"recordflow.conversation", "Tolva.RecordFlowUI", "ConversationSetupScreen",
       [](QObject* owner) {
         const RecordFlowSamples samples{TolvaCore::Date::now()};
         return withModel(new ConversationSetupModel(samples.conversationSetup(), owner));
       }},
      meeting("recordflow.meeting.therapy", AppUse::therapy),
      meeting("recordflow.meeting.general", AppUse::general),
      recording("recordflow.recording.session", RecordingMode::session),
      recording("recordflow.recording.meeting", RecordingMode::meeting),
      recording("recordflow.recording.lecture", RecordingMode::lecture),
      recording("recordflow.recording.conversation", RecordingMode::conversation),
      recording("recordflow.recording.call", RecordingMode::session, RecordingHold::interrupted(true, true)),
      recording("recordflow.recording.stopped", RecordingMode::meeting,
                RecordingHold::stopped(RecordingStopReason::microphone)),
  };
}

}  // namespace tolva::RecordFlowUI
