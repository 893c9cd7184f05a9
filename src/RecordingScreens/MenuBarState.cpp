#include "RecordingScreens/MenuBarState.hpp"

namespace tolva::RecordingScreens {

using Kind = MenuBarState::Item::Kind;
using Phase = DesktopRecording::MacRecordingState::Phase;

MenuBarState MenuBarState::of(const DesktopRecording::MacRecordingState& state,
                              std::optional<TranscribingProgress> transcribing) {
  const auto source = state.running ? state.running->source : state.source;
  return of(state.phase, source, state.isPaused, state.elapsedSeconds, transcribing);
}

MenuBarState MenuBarState::of(Phase phase, MacRecordingSource source, bool isPaused, double elapsedSeconds,
                              std::optional<TranscribingProgress> transcribing) {
  MenuBarState state;
  switch (phase) {
    case Phase::recording:
      if (isPaused)
        state.headline = Paused{elapsedSeconds};
      else
        state.headline = Recording{source, elapsedSeconds};
      state.items = {Item::of(Kind::finish), Item::of(isPaused ? Kind::resume : Kind::pause)};
      if (!isPaused) state.items.push_back(Item::of(Kind::markMoment));
      state.items.push_back(Item::of(Kind::divider));
      state.items.push_back(Item::of(Kind::showRecordingWindow));
      state.timerSeconds = elapsedSeconds;
      return state;
    case Phase::finishing:
      state.headline = Saving{};
      state.items = {Item::of(Kind::showRecordingWindow)};
      state.timerSeconds = elapsedSeconds;
      return state;
    case Phase::setup:
    case Phase::permissions:
    case Phase::starting:
      break;
  }
  state.headline = NotRecording{};
  state.items = {Item::record(MacRecordingSource::call), Item::record(MacRecordingSource::microphoneOnly),
                 Item::record(MacRecordingSource::macSoundOnly), Item::of(Kind::divider), Item::of(Kind::soundFrom),
                 Item::of(Kind::divider)};
  if (transcribing) state.items.push_back(Item::transcribing(*transcribing));
  state.items.push_back(Item::of(Kind::openTolva));
  state.items.push_back(Item::of(Kind::settings));
  return state;
}

std::optional<DesktopRecording::KeyCombo> MenuBarState::shortcut(const Item& item,
                                                                 const DesktopRecording::ShortcutSet& shortcuts) {
  using DesktopRecording::ShortcutAction;
  std::optional<ShortcutAction> action;
  if (item.kind == Kind::record && item.source == MacRecordingSource::call) action = ShortcutAction::startOrFinishCall;
  if (item.kind == Kind::record && item.source == MacRecordingSource::microphoneOnly)
    action = ShortcutAction::recordMicrophone;
  if (item.kind == Kind::finish) action = ShortcutAction::startOrFinishCall;
  if (item.kind == Kind::markMoment) action = ShortcutAction::markMoment;
  if (!action) return std::nullopt;
  const auto found = shortcuts.combos.find(*action);
  if (found == shortcuts.combos.end()) return std::nullopt;
  return found->second;
}

}  // namespace tolva::RecordingScreens
