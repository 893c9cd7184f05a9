// A recording's journal after a crash, a damaged disk or a planted file:
// reading it stops at the first line that does not decode, and recovering
// the recording from it gives a manifest whose segments all have an end, or
// none, without any other failure and without touching files outside the
// recording's folder.
#include <cstdint>
#include <map>
#include <set>

#include "Capture/ManifestRecovery.hpp"
#include "Capture/RecordingFormat.hpp"
#include "Fuzz/FuzzFiles.hpp"

namespace recovery = tolva::Capture::ManifestRecovery;
using tolva::TolvaCore::RecordingManifest;
using tolva::TolvaCore::RecordingTrackRole;

namespace {

// Every segment of a recovered manifest must have a range and the whole a length.
void measure(const std::optional<RecordingManifest>& manifest) {
  if (!manifest) return;
  for (const auto& segment : manifest->allSegments()) (void)segment.range();
  (void)manifest->totalTicks();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto folder = tolva::Fuzz::scratch() / "recording";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto journal = folder / std::string(tolva::Capture::RecordingFormat::journalFileName);
  tolva::Fuzz::writeFile(journal, tolva::Fuzz::text(data, size));

  measure(recovery::recover(folder));

  const auto entries = recovery::readJournal(journal);
  std::set<std::string> names;
  for (const auto& entry : entries) {
    if (const auto* opened = std::get_if<tolva::Capture::JournalEntry::Opened>(&entry.value)) names.insert(opened->fileName);
    if (const auto* closed = std::get_if<tolva::Capture::JournalEntry::Closed>(&entry.value)) names.insert(closed->segment.fileName);
  }
  const auto facts = [](const std::string&) {
    return std::optional<recovery::FileFacts>(recovery::FileFacts{48000, 48000, std::nullopt});
  };
  measure(recovery::manifestFromJournal(entries, [](const std::string&) { return true; }, facts));
  measure(recovery::recoverTracks({{RecordingTrackRole::microphone, entries}, {RecordingTrackRole::system, entries}},
                                  names, facts));
  return 0;
}
