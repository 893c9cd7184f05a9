#include "TouchLibrary/FolderRows.hpp"

#include "TolvaCore/TextTable.hpp"

namespace tolva::TouchLibrary {

using TolvaCore::FolderKind;
using TolvaCore::withNumber;
using State = SessionRow::State;
using Tone = StateTagText::Tone;

FolderTexts FolderTexts::of(const RecordingControl::FolderScreenState& state, RecordFlowUI::LibraryReach reach) {
  const auto count = static_cast<long long>(state.sessions.size());
  FolderTexts texts;
  texts.footnote = RecordFlowUI::keepingFootnote(state.folder.kind, state.transcriptRetentionYears, reach);
  switch (state.folder.kind) {
    case FolderKind::patient: {
      const char* kind = state.sessionType == TolvaCore::SessionType::couple   ? "Couple therapy · %lld sessions"
                         : state.sessionType == TolvaCore::SessionType::family ? "Family therapy · %lld sessions"
                                                                               : "Individual therapy · %lld sessions";
      texts.summary = withNumber(kind, count);
      texts.start = "Start session";
      texts.import = "Import recording";
      texts.section = "Sessions";
      texts.empty = "No sessions yet.";
      break;
    }
    case FolderKind::group:
      texts = {withNumber("Group · %lld meetings", count), "Start meeting", "Import recording", "Meetings",
               "No meetings yet.", texts.footnote};
      break;
    case FolderKind::course:
      texts = {withNumber("Course · %lld lectures", count), "Start lecture", "Import recording", "Lectures",
               "No lectures yet.", texts.footnote};
      break;
    case FolderKind::general: {
      double total = 0;
      for (const auto& row : state.sessions) total += row.durationSeconds;
      texts = {TolvaCore::fillPlaces("%@ · %@", {withNumber("%lld recordings", count),
                                                  RecordFlowUI::durationText(static_cast<std::int64_t>(total))}),
               "Record here", "Import", "Recordings", "No recordings yet.", texts.footnote};
      break;
    }
  }
  return texts;
}

namespace {

std::optional<StateTagText> tagOf(const SessionRow& row, bool isPlainFolder) {
  switch (row.state) {
    case State::processing: return StateTagText{isPlainFolder ? "Transcribing" : "Processing", Tone::neutral};
    case State::waitingForTranscript: return StateTagText{"Waiting for the transcript", Tone::neutral};
    case State::toReview:
      if (!isPlainFolder) return StateTagText{"To review", Tone::attention};
      if (row.segmentsToCheck > 0) return StateTagText{withNumber("%lld to check", row.segmentsToCheck), Tone::attention};
      return std::nullopt;
    case State::verified:
      if (isPlainFolder) return std::nullopt;
      return StateTagText{"Verified", Tone::done};
  }
  return std::nullopt;
}

}  // namespace

RowTexts RowTexts::of(const SessionRow& row, bool isPlainFolder, const std::string& numericDate,
                      const std::string& numericDateTime) {
  RowTexts texts{row.title.value_or(numericDate), tagOf(row, isPlainFolder), {}};
  std::vector<std::string> facts;
  if (isPlainFolder) {
    if (row.mode) facts.push_back(RecordFlowUI::modeTitle(*row.mode));
    if (row.mode == TolvaCore::RecordingMode::conversation && row.people) facts.push_back(withNumber("%lld people", *row.people));
    if (row.title) facts.push_back(numericDate);
    facts.push_back(RecordFlowUI::durationText(static_cast<std::int64_t>(row.durationSeconds)));
    if (row.isImported) facts.push_back("imported");
  } else {
    const auto all = row.facts();
    if (row.title) facts.push_back(numericDateTime);
    const std::size_t taken = row.title ? 2 : 3;
    for (std::size_t i = 0; i < all.size() && i < taken; ++i) facts.push_back(RecordFlowUI::factText(all[i]));
  }
  texts.facts = RecordFlowUI::factLine(facts);
  return texts;
}

std::string deletionTitle(std::size_t count) {
  return count == 1 ? "Delete this recording?" : withNumber("Delete %lld recordings?", static_cast<long long>(count));
}

std::string deletionButton(std::size_t count) {
  return count == 1 ? "Delete recording" : withNumber("Delete %lld recordings", static_cast<long long>(count));
}

}  // namespace tolva::TouchLibrary
