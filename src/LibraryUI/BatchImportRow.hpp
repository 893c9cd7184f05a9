#pragma once
#include "LibraryUI/BatchImportFile.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RecordingMode.hpp"

#include <cstdint>
#include <optional>

namespace tolva::LibraryUI {

// How many people speak in an imported recording: a count the user gave, or
// none to let speaker separation find it.
struct SpeakerChoice {
  std::optional<std::int64_t> exactly;

  static SpeakerChoice detect() { return {}; }
  static SpeakerChoice count(std::int64_t n) { return {n}; }

  bool operator==(const SpeakerChoice&) const = default;
};

// One file of a batch; its file's path is its identity.
struct BatchImportRow {
  BatchImportFile file;
  TolvaCore::RecordingMode mode = TolvaCore::RecordingMode::conversation;
  SpeakerChoice speakers;  // survives changes of mode
  TolvaCore::LanguageCode language;

  bool isSupported() const { return file.format != BatchImportFile::Format::unsupported; }
  // Meetings and conversations ask how many speak; sessions and lectures do not.
  bool asksSpeakers() const {
    return mode == TolvaCore::RecordingMode::meeting || mode == TolvaCore::RecordingMode::conversation;
  }
  // The given count of a row that asks for one; none otherwise.
  std::optional<std::int64_t> declaredSpeakers() const {
    return asksSpeakers() ? speakers.exactly : std::nullopt;
  }

  bool operator==(const BatchImportRow&) const = default;
};

}  // namespace tolva::LibraryUI
