#pragma once
// What one row of the languages screen shows for its pack: the detail lines,
// the status line, the progress bar and the trailing status or controls.
// Texts name this desktop device "this computer".
#include "LanguagesUI/PackRows.hpp"

#include <optional>
#include <string>

namespace tolva::LanguagesUI {

// "Multilingual model" or "Dedicated German model", with " · default" for the
// language for new recordings. Languages are named in `locale`.
std::string packLine(const PackOffer& offer, bool isDefault, const std::string& locale);

// "A dedicated Hebrew model is not available yet" when the language's own
// pack is awaited; none otherwise.
std::optional<std::string> awaitedLine(const PackOffer& offer, const std::string& locale);

// The speed of an installed pack on this computer, worded by whether it was
// measured and by the unrounded figure (over 60, over 20, else plain).
std::string packSpeedText(const DeviceCapacity::PackSpeed& speed);

// "Needs 2.1 GB of free space, and 300 MB is free. …"; a negative free count reads as zero.
std::string notEnoughSpaceText(std::int64_t neededBytes, std::int64_t availableBytes);

// A whole percentage of a fraction clamped to 0...1: "42%".
std::string percentText(double fraction);

struct StatusLine {
  std::string text;
  bool isDanger = false;
  bool updatesFrequently = false;  // a running download's pace
  bool operator==(const StatusLine&) const = default;
};
// The row's status line; only the row that shows its pack's detail has one.
std::optional<StatusLine> statusLine(const PackRowStatus& status);

struct RowProgress {
  std::optional<double> fraction;  // none: an indeterminate bar
  std::string label;               // "Download progress", "Preparation progress"
  bool operator==(const RowProgress&) const = default;
};
// The progress bar of a row that shows its detail while a download or
// preparation is under way.
std::optional<RowProgress> rowProgress(const PackRowStatus& status, bool showsDetail);

// The trailing side of a row.
struct RowTrailing {
  enum class Action { none, download, prepare };
  std::optional<std::string> text{};      // a status word or a percentage
  std::optional<std::string> button{};    // a text button's title
  Action action = Action::none;           // what the text button does
  std::optional<std::string> sizeLine{};  // the download size under "Download"
  bool showsPause = false;
  bool showsCancel = false;
  bool isConfirmed = false;               // the "Installed" confirmation
  // Whether the trailing part is a control (it then sits closer to the edge).
  bool isControl() const { return button || showsPause || showsCancel; }
  bool operator==(const RowTrailing&) const = default;
};
RowTrailing rowTrailing(const PackRowStatus& status, bool showsDetail, bool canPause);

}  // namespace tolva::LanguagesUI
