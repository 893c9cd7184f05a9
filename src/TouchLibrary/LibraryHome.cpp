#include "TouchLibrary/LibraryHome.hpp"

#include "LibraryUI/LibraryFormat.hpp"
#include "RecordFlowUI/FlowTexts.hpp"
#include "TolvaCore/TextTable.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cmath>

namespace tolva::TouchLibrary {

using TolvaCore::FolderKind;
using TolvaCore::RecordingMode;
using TolvaCore::withNumber;

namespace {

icu::UnicodeString folded(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  auto unicode = icu::Normalizer2::getNFCInstance(status)->normalize(icu::UnicodeString::fromUTF8(text), status);
  return unicode.foldCase();
}

bool contains(const std::string& text, const icu::UnicodeString& query) { return folded(text).indexOf(query) >= 0; }

bool isBlank(const std::string& text) {
  const auto unicode = icu::UnicodeString::fromUTF8(text);
  for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1))
    if (!u_isUWhiteSpace(unicode.char32At(i))) return false;
  return true;
}

// Spaces of any width and tabs; not line breaks.
bool isSpace(UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; }

}  // namespace

RecentRecording::RecentRecording(TolvaCore::Uuid id, std::optional<std::string> title, std::string folderName,
                                 RecordingMode mode, TolvaCore::Date date, double durationSeconds,
                                 SessionRow::State state, std::int64_t segmentsToCheck, std::optional<double> progress)
    : id(id),
      title(title && isBlank(*title) ? std::nullopt : std::move(title)),
      folderName(std::move(folderName)),
      mode(mode),
      date(date),
      durationSeconds(durationSeconds),
      state(state),
      segmentsToCheck(segmentsToCheck),
      progress(progress) {}

LibrarySearch::LibrarySearch(const std::string& searchText) {
  const auto unicode = icu::UnicodeString::fromUTF8(searchText);
  int32_t begin = 0, end = unicode.length();
  while (begin < end && isSpace(unicode.char32At(begin))) begin = unicode.moveIndex32(begin, 1);
  while (end > begin && isSpace(unicode.char32At(unicode.moveIndex32(end, -1)))) end = unicode.moveIndex32(end, -1);
  icu::UnicodeString(unicode, begin, end - begin).toUTF8String(query);
}

std::vector<RecentRecording> LibrarySearch::recent(const LibraryHomeState& state) const {
  if (query.empty()) return state.recent;
  const auto wanted = folded(query);
  std::vector<RecentRecording> matching;
  for (const auto& recording : state.recent)
    if (contains(recording.title.value_or(""), wanted) || contains(recording.folderName, wanted))
      matching.push_back(recording);
  return matching;
}

std::vector<LibraryFolderItem> LibrarySearch::folders(const LibraryHomeState& state) const {
  if (query.empty()) return state.folders;
  const auto wanted = folded(query);
  std::vector<LibraryFolderItem> matching;
  for (const auto& folder : state.folders)
    if (contains(folder.name, wanted)) matching.push_back(folder);
  return matching;
}

HomeContent LibrarySearch::content(const LibraryHomeState& state) {
  if (state.loadFailed) return HomeContent::failure;
  if (!state.recent.empty() || !state.folders.empty()) return HomeContent::lists;
  return HomeContent::emptyLibrary;
}

namespace HomeTexts {

std::vector<std::string> recentFacts(const RecentRecording& recording, const std::string& weekdayTime) {
  std::vector<std::string> facts{RecordFlowUI::modeTitle(recording.mode)};
  if (recording.title) facts.push_back(weekdayTime);
  facts.push_back(RecordFlowUI::durationText(LibraryUI::LibraryFormat::wholeSecondsDuration(recording.durationSeconds)));
  return facts;
}

std::optional<StateTagText> recentTag(const RecentRecording& recording) {
  using State = SessionRow::State;
  switch (recording.state) {
    case State::processing:
      if (!recording.progress) return StateTagText{"Transcribing", StateTagText::Tone::neutral};
      return StateTagText{"Transcribing " + std::to_string(std::lround(*recording.progress * 100)) + "%",
                          StateTagText::Tone::neutral};
    case State::waitingForTranscript: return StateTagText{"Waiting for the transcript", StateTagText::Tone::neutral};
    case State::toReview:
      if (recording.segmentsToCheck < 1) return std::nullopt;
      return StateTagText{withNumber("%lld to check", recording.segmentsToCheck), StateTagText::Tone::attention};
    case State::verified: return std::nullopt;
  }
  return std::nullopt;
}

std::string folderDetail(const LibraryFolderItem& folder) {
  const auto recordings = withNumber("%lld recordings", folder.recordingCount);
  if (folder.kind == FolderKind::patient) return "Patient file · " + recordings;
  if (folder.isDefault) return withNumber("%lld not filed", folder.recordingCount);
  return recordings;
}

std::string folderBadgeSymbol(const LibraryFolderItem& folder) {
  switch (folder.kind) {
    case FolderKind::patient: return "";
    case FolderKind::group: return "person.2";
    case FolderKind::course: return "rectangle.inset.filled.and.person.filled";
    case FolderKind::general: return folder.isDefault ? "tray" : "folder";
  }
  return "folder";
}

std::string modeSymbol(RecordingMode mode) {
  switch (mode) {
    case RecordingMode::session: return "bubble.left.and.bubble.right";
    case RecordingMode::meeting: return "person.2";
    case RecordingMode::lecture: return "rectangle.inset.filled.and.person.filled";
    case RecordingMode::conversation: return "person.wave.2";
  }
  return "";
}

}  // namespace HomeTexts

}  // namespace tolva::TouchLibrary
