#include "DesktopRecording/GlobalShortcuts.hpp"
#include "Support/EventLoop.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace tolva::DesktopRecording {
namespace {

// Desktop hot keys that refuse the ids they are told to and remember what
// they were asked to hold.
class ScriptedHotKeys final : public Platform::GlobalHotKeys {
 public:
  ScriptedHotKeys(Kind kind, std::set<std::string> refusing) : kind_(kind), refusing_(std::move(refusing)) {}
  Kind kind() const override { return kind_; }
  std::set<std::string> replace(const std::map<std::string, Platform::HotKey>& keys) override {
    held = keys;
    std::set<std::string> refused;
    for (const auto& [id, key] : keys)
      if (refusing_.contains(id)) refused.insert(id);
    return refused;
  }
  std::map<std::string, Platform::HotKey> held;
  Platform::HotKeyPressed press;

 private:
  Kind kind_;
  std::set<std::string> refusing_;
};

TEST(GlobalShortcutsTest, EachAssignedActionBecomesADesktopKeyAndPressesComeBackAsActions) {
  ScriptedHotKeys* keys = nullptr;
  std::vector<ShortcutAction> pressed;
  GlobalShortcuts shortcuts([&](ShortcutAction action) { pressed.push_back(action); },
                            [&](Platform::HotKeyPressed press) {
                              auto made = std::make_unique<ScriptedHotKeys>(Platform::GlobalHotKeys::Kind::keyGrabs,
                                                                            std::set<std::string>{"markMoment"});
                              made->press = std::move(press);
                              keys = made.get();
                              return made;
                            });
  EXPECT_TRUE(shortcuts.isAvailable());
  const ShortcutSet set{{{ShortcutAction::startOrFinishCall, {0x08, KeyCombo::control | KeyCombo::command}},
                         {ShortcutAction::recordMicrophone, {0x0A, KeyCombo::shift}},
                         {ShortcutAction::markMoment, {0x7A, KeyCombo::option | KeyCombo::shift}}}};
  EXPECT_EQ(shortcuts.registerShortcuts(set),
            (std::set<ShortcutAction>{ShortcutAction::recordMicrophone, ShortcutAction::markMoment}));
  EXPECT_EQ(keys->held, (std::map<std::string, Platform::HotKey>{{"startOrFinishCall", {0x63, true, false, false, true}},
                                                                  {"markMoment", {0xffbe, false, true, true, false}}}));

  // Presses arrive from the backend's thread and are handled on the main thread.
  std::thread([&] {
    keys->press("markMoment");
    keys->press("somethingElse");
  }).join();
  EXPECT_TRUE(pressed.empty());
  ASSERT_TRUE(processEventsUntil([&] { return !pressed.empty(); }));
  processEventsFor(10);
  EXPECT_EQ(pressed, std::vector<ShortcutAction>{ShortcutAction::markMoment});

  EXPECT_TRUE(shortcuts.registerShortcuts({}).empty());
  EXPECT_TRUE(keys->held.empty());
}

TEST(GlobalShortcutsTest, WithoutDesktopKeysTheShortcutsAreUnavailable) {
  GlobalShortcuts shortcuts([](ShortcutAction) {}, [](Platform::HotKeyPressed) {
    return std::make_unique<ScriptedHotKeys>(Platform::GlobalHotKeys::Kind::unavailable, std::set<std::string>{});
  });
  EXPECT_FALSE(shortcuts.isAvailable());
}

}  // namespace
}  // namespace tolva::DesktopRecording
