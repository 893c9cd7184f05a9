#include "RecordFlowUI/FlowTexts.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>

namespace tolva::RecordFlowUI {

using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;
using Fact = RecordingControl::SessionRow::Fact;

namespace {

template <class... Ts>
struct Overload : Ts... {
  using Ts::operator()...;
};

// Rounded to the nearest second, halves away from zero; unusable counts give 0.
std::int64_t wholeSeconds(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return 0;
  return static_cast<std::int64_t>(std::llround(seconds));
}

std::string storageSentence(LibraryReach reach) {
  return reach == LibraryReach::iCloud
             ? "Recordings and transcripts sync through your iCloud, encrypted with a key that only your devices hold."
             : "Everything is stored on this device only.";
}

}  // namespace

std::string modeTitle(RecordingMode mode) {
  switch (mode) {
    case RecordingMode::session: return "Therapy session";
    case RecordingMode::meeting: return "Meeting";
    case RecordingMode::lecture: return "Lecture";
    case RecordingMode::conversation: return "Conversation";
  }
  return {};
}

std::string durationText(std::int64_t seconds) {
  const auto hours = seconds / 3600;
  const auto minutes = seconds / 60 % 60;
  if (hours == 0) return std::to_string(minutes) + " min";
  if (minutes == 0) return std::to_string(hours) + " hr";
  return std::to_string(hours) + " hr, " + std::to_string(minutes) + " min";
}

std::string factText(const Fact& fact) {
  return std::visit(
      Overload{
          [](const Fact::Length& f) { return durationText(wholeSeconds(f.seconds)); },
          [](const Fact::ToCheck& f) { return std::to_string(f.count) + " to check"; },
          [](const Fact::MarkedMoments& f) { return std::to_string(f.count) + " marked moments"; },
          [](const Fact::AudioDeletesIn& f) {
            return "the recording is deleted in " + std::to_string(f.days) + " days";
          },
          [](const Fact::Preparing&) { return std::string("the transcript is being prepared"); },
          [](const Fact::TranscriptOnly&) { return std::string("transcript only, the recording was deleted"); },
      },
      fact.value);
}

std::string deletionWarning(std::int64_t count, LibraryReach reach) {
  if (count == 1) {
    return reach == LibraryReach::thisDevice
               ? "The recording and its transcript are removed from this phone for good. This cannot be undone."
               : "The recording and its transcript are removed for good from this device, and from iCloud and "
                 "your other devices if it syncs. This cannot be undone.";
  }
  return reach == LibraryReach::thisDevice
             ? "The recordings and their transcripts are removed from this phone for good. This cannot be undone."
             : "The recordings and their transcripts are removed for good from this device, and from iCloud and "
               "your other devices where they sync. This cannot be undone.";
}

std::string keepingFootnote(FolderKind kind, std::optional<std::int64_t> transcriptYears, LibraryReach reach) {
  if (kind == FolderKind::general) {
    return "A folder holds any kind of recording. Recordings and transcripts are kept until you delete them.";
  }
  if (kind == FolderKind::patient && transcriptYears) {
    return "Transcripts are kept for " + std::to_string(*transcriptYears) + " years after the last session. " +
           storageSentence(reach);
  }
  return storageSentence(reach);
}

std::string factLine(const std::vector<std::string>& facts) {
  std::string line;
  for (std::size_t i = 0; i < facts.size() && i < 5; ++i) line += (i == 0 ? "" : " \u00B7 ") + facts[i];
  return line;
}

std::string languageName(const std::string& code) {
  icu::UnicodeString name;
  icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name);
  std::string text;
  name.toUTF8String(text);
  return text.empty() ? code : text;
}

}  // namespace tolva::RecordFlowUI
