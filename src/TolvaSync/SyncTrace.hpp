#pragma once
// The one optional trace output of sync, for following it by hand: a
// process-wide sink of single lines. Nothing in the application installs
// one; with none installed no line is composed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolva::TolvaSync::SyncTrace {

using Sink = std::function<void(const std::string&)>;

// Installs or (with none) removes the sink. Safe from any thread.
void install(Sink sink);

// Composes the line with `compose` and hands it to the sink, on the
// caller's thread and outside the lock; when no sink is installed, `compose`
// is never called. Never fails.
void write(const std::function<std::string()>& compose);

// An error as the cloud reports it: its domain, its code, the codes of its
// partial errors and the seconds after which to retry.
struct ErrorDescription {
  std::string domain;
  std::int64_t code = 0;
  std::vector<std::int64_t> partialCodes;
  std::optional<double> retryAfter;
};

// "domain code", then " partial [a, b]" with each partial code once in
// ascending order, then " retryAfter n" in whole seconds (fraction dropped;
// a value that is not finite or does not fit is left out).
std::string describe(const ErrorDescription& error);

}  // namespace tolva::TolvaSync::SyncTrace
