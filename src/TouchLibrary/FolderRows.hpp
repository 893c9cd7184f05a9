#pragma once
#include "RecordFlowUI/FlowTexts.hpp"
#include "TouchLibrary/LibraryHome.hpp"

#include <string>
#include <vector>

// What the touch folder screen writes: by the folder's kind, and per
// recording row.
namespace tolva::TouchLibrary {

struct FolderTexts {
  std::string summary;
  std::string start;
  std::string import;
  std::string section;
  std::string empty;
  std::string footnote;

  // `totalLength` writes a plain folder's total length.
  static FolderTexts of(const RecordingControl::FolderScreenState& state, RecordFlowUI::LibraryReach reach);
  bool operator==(const FolderTexts&) const = default;
};

struct RowTexts {
  std::string title;  // the title, or the date when there is none
  std::optional<StateTagText> tag;
  std::string facts;  // at most five, joined by " · "

  // `numericDate` and `numericDateTime` write the row's date.
  static RowTexts of(const SessionRow& row, bool isPlainFolder, const std::string& numericDate,
                     const std::string& numericDateTime);
  bool operator==(const RowTexts&) const = default;
};

// "Delete this recording?" or "Delete 3 recordings?", and its button.
std::string deletionTitle(std::size_t count);
std::string deletionButton(std::size_t count);

}  // namespace tolva::TouchLibrary
