#pragma once

namespace tolva::Platform {

// The network as sound transfer sees it.
struct NetworkCondition {
  bool isConnected = false;    // a usable path to the internet exists
  bool isExpensive = false;    // the path costs money, such as mobile data or a hotspot
  bool isConstrained = false;  // the user asked to keep data use low on the path

  static const NetworkCondition wifi;
  static const NetworkCondition mobile;
  static const NetworkCondition offline;

  // Whether sound may travel now; `allowsMobileData` is the user's choice to
  // send sound over expensive paths.
  bool allowsTransfer(bool allowsMobileData) const {
    return isConnected && !isConstrained && (!isExpensive || allowsMobileData);
  }

  bool operator==(const NetworkCondition&) const = default;
};

inline constexpr NetworkCondition NetworkCondition::wifi{true, false, false};
inline constexpr NetworkCondition NetworkCondition::mobile{true, true, false};
inline constexpr NetworkCondition NetworkCondition::offline{false, false, false};

}  // namespace tolva::Platform
