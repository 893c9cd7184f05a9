#pragma once
// What the card of one sync problem says and offers.
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/SyncStatus.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::SyncUI {

struct SyncProblemCardContent {
  enum class Tone { caution, plain };
  struct Button {
    std::string title;
    SyncProblemAction action;
    bool isProminent = false;
    bool operator==(const Button&) const = default;
  };

  Tone tone = Tone::plain;
  std::string title;
  std::string message;
  std::optional<std::string> followUp;
  std::vector<Button> buttons;  // in display order

  // The message, then the follow-up after one space when there is one.
  std::string fullMessage() const;
  bool operator==(const SyncProblemCardContent&) const = default;
};

SyncProblemCardContent problemCardContent(const SyncProblem& problem, DeviceKind kind);

}  // namespace tolva::SyncUI
