#pragma once
#include <string>
#include <string_view>

namespace tolva::AudioImport {

// The name a handed-over file is stored under: the last path component of
// `suggested`, trimmed of white space and line breaks and without leading
// dots, both again until neither changes (so never hidden, never "." or
// "..", and cleaning the result gives it back); "shared" when nothing is left.
// Throws InboxError::invalidFileName when the result holds NUL or another
// control character, or a backslash, so that it is always one plain name.
std::string inboxFileName(std::string_view suggested);

}  // namespace tolva::AudioImport
