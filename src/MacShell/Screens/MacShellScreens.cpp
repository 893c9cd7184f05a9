#include "MacShell/Screens/MacShellScreens.hpp"

#include "MacShell/NoticeTexts.hpp"
#include "MacShell/Quick/LockViewModel.hpp"

namespace tolva::MacShell {

namespace {

constexpr const char* module = "Tolva.MacShell";

// The gallery accepts every password and unlocks nothing.
TolvaUI::GalleryScreen lockScreen(const char* name, LockState state) {
  return {name, module, "MacLockView", [state](QObject* owner) {
            LockViewModel::Actions actions{[](std::string&) { return LockViewModel::Verdict::accepted; }, {}, {}};
            auto* model = new LockViewModel(std::move(actions), state, BiometryKind::none, owner);
            return QVariantMap{{"model", QVariant::fromValue<QObject*>(model)}};
          }};
}

TolvaUI::GalleryScreen alert(const char* name, const AlertText& text) {
  return {name, module, "NoticeAlert", [text](QObject*) {
            return QVariantMap{{"shown", true},
                               {"title", QString::fromStdString(text.title)},
                               {"message", QString::fromStdString(text.message)}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> macShellScreens() {
  return {
      {"macShell.brandCover", module, "BrandCover", {}},
      {"macShell.launchFailed", module, "LaunchFailedView", {}},
      lockScreen("macShell.lock", LockState::locked),
      lockScreen("macShell.lock.unlocking", LockState::unlocking),
      lockScreen("macShell.lock.failed", LockState::failed),
      lockScreen("macShell.lock.passcodeMissing", LockState::passcodeMissing),
      lockScreen("macShell.lock.keyMissing", LockState::keyMissing),
      alert("macShell.notice", noticeText(AppModel::Notice::soundDeleted)),
      alert("macShell.notice.importFailed", importFailedText({"Intake.m4a", "Follow-up.mov", "Notes.wav"})),
  };
}

}  // namespace tolva::MacShell
