#pragma once
// The file name of a sound blob in the shared folder: the blob name with
// every character that is not a Unicode letter, mark or number written as
// "%" and two upper-case hexadecimal digits per UTF-8 byte ("a-b" is
// "a%2Db"). So no name can reach outside the folder or hide as "." or "..".
#include <optional>
#include <string>
#include <string_view>

namespace tolva::SharedFolderCloud {

// None for a name that is not valid UTF-8: it has no file name.
std::optional<std::string> blobFileName(std::string_view name);
// The blob name of a file name; none when it does not decode to UTF-8.
std::optional<std::string> blobName(std::string_view fileName);

}  // namespace tolva::SharedFolderCloud
