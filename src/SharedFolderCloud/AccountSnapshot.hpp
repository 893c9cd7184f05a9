#pragma once
// The stored form of a simulated cloud's state in "account.json": one
// compact JSON object with its keys in ascending order, bytes in Base64,
// dates as seconds since 2001-01-01 UTC, identifiers in upper case. The
// sound blobs and carried uploads are not part of it, nor the records'
// system fields (rebuilt from their tags) or the senders' bookkeeping.
#include "TolvaSync/CloudState.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tolva::SharedFolderCloud {

std::string encodeAccount(const TolvaSync::CloudState& state);
// None for text that is not a snapshot: malformed JSON, a missing required
// key, a value of the wrong kind or an unknown record type. Unknown keys are
// ignored; a deletion with an unknown reason reads as no deletion.
std::optional<TolvaSync::CloudState> decodeAccount(std::string_view text);

}  // namespace tolva::SharedFolderCloud
