// A name that another process suggests for a file it hands over through the
// share inbox. The name it is stored under is one plain, visible name that
// cleaning gives back unchanged, and every stored item is listed, taken and
// removed again; only the inbox's typed error may come out.
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "AudioImport/InboxError.hpp"
#include "AudioImport/InboxFileName.hpp"
#include "AudioImport/InboxReader.hpp"
#include "AudioImport/InboxWriter.hpp"
#include "Fuzz/FuzzFiles.hpp"

using namespace tolva::AudioImport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string suggested(tolva::Fuzz::text(data, size));
  std::string name;
  try {
    name = inboxFileName(suggested);
  } catch (const InboxError&) {
    return 0;
  }
  if (name.empty() || name == "." || name == ".." || name.front() == '.' ||
      name.find('/') != std::string::npos || inboxFileName(name) != name) {
    std::abort();
  }

  const auto source = tolva::Fuzz::scratch() / "sound";
  if (!std::filesystem::exists(source)) tolva::Fuzz::writeFile(source, "RIFF");
  const ShareInbox inbox{tolva::Fuzz::scratch() / "Inbox"};
  InboxItem stored;
  try {
    stored = InboxWriter(inbox).store(source, suggested);
  } catch (const std::system_error&) {
    return 0;  // the file system's own refusal, such as a name beyond its length
  }
  const InboxReader reader(inbox);
  const auto items = reader.items();
  if (items.size() != 1 || items.front().id != stored.id || items.front().fileName != name) std::abort();
  const auto taken = reader.take(items.front(), tolva::Fuzz::scratch() / "taken");
  if (taken.filename() != name) std::abort();
  std::filesystem::remove_all(tolva::Fuzz::scratch() / "taken");
  if (!reader.items().empty()) std::abort();
  return 0;
}
