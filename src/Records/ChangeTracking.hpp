#pragma once
// The SQL by which the library database notices the changes that sync has to
// carry: stamps of this device on sessions and edits made here, pending
// changes, tombstones, and cloud sound records to remove.
#include <string>
#include <string_view>

namespace tolva::Records::ChangeTracking {

// Seconds since 2001-01-01 00:00 UTC inside SQL, the scale of every time column.
inline constexpr std::string_view now = "((julianday('now') - 2451910.5) * 86400.0)";

// The triggers that "v3-sync" installs, as one batch.
std::string triggerScript();

// The trigger that "v4-sound" installs.
std::string_view soundPartRemovedTrigger();

}  // namespace tolva::Records::ChangeTracking
