#include "AudioImport/InboxFileName.hpp"

#include "AudioImport/InboxError.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/TextTrimming.hpp"

namespace tolva::AudioImport {
namespace {

// The last component as a file URL gives it: trailing slashes do not count,
// and a text of slashes only is "/".
std::string_view lastPathComponent(std::string_view text) {
  const auto end = text.find_last_not_of('/');
  if (end == std::string_view::npos) return text.empty() ? text : std::string_view("/");
  const auto slash = text.find_last_of('/', end);
  const auto begin = slash == std::string_view::npos ? 0 : slash + 1;
  return text.substr(begin, end + 1 - begin);
}

// C0 controls with NUL, DEL, and the C1 controls U+0080 to U+009F (UTF-8
// 0xC2 0x80 to 0xC2 0x9F).
bool holdsControlCharacter(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(name[i + 1]) >= 0x80) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string inboxFileName(std::string_view suggested) {
  std::string_view name = lastPathComponent(suggested);
  // Removing dots can bare a blank and trimming can bare a dot; repeat until
  // neither changes anything, so that the stored name is one the listing
  // finds unchanged when it cleans it again.
  for (std::size_t before = name.size() + 1; name.size() != before;) {
    before = name.size();
    name = TolvaCore::trimmingWhitespaceAndNewlines(name);
    while (!name.empty() && name.front() == '.') name.remove_prefix(1);
  }
  if (name.empty() || name == "/") return "shared";
  if (holdsControlCharacter(name) || !TolvaCore::isPlainPathComponent(name)) {
    throw InboxError(InboxError::Case::invalidFileName);
  }
  return std::string(name);
}

}  // namespace tolva::AudioImport
