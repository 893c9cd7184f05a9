#include "MacShell/RootScene.hpp"

namespace tolva::MacShell {

RootScene rootScene(const RootInputs& in) {
  using AppModel::Phase;
  switch (in.phase) {
    case Phase::launching: return {RootContent::brandCover, RootCover::none};
    case Phase::failed: return {RootContent::launchFailed, RootCover::none};
    case Phase::setup: return {in.hasSetup ? RootContent::setup : RootContent::nothing, RootCover::none};
    case Phase::main: break;
  }
  if (in.lock) return {RootContent::brandCover, RootCover::lock};
  const bool hides = !in.isAppActive && in.locksWhenLeft && in.autoLock == SettingsUI::AutoLockDelay::immediately &&
                     !in.isUITesting;
  return {RootContent::library, hides ? RootCover::privacy : RootCover::none};
}

}  // namespace tolva::MacShell
