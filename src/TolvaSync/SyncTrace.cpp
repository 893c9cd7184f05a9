#include "TolvaSync/SyncTrace.hpp"

#include <cmath>
#include <mutex>
#include <set>

namespace tolva::TolvaSync::SyncTrace {
namespace {

std::mutex& lock() {
  static std::mutex instance;
  return instance;
}

Sink& sink() {
  static Sink instance;
  return instance;
}

}  // namespace

void install(Sink newSink) {
  std::lock_guard guard(lock());
  sink() = std::move(newSink);
}

void write(const std::function<std::string()>& compose) {
  Sink current;
  {
    std::lock_guard guard(lock());
    current = sink();
  }
  if (!current) return;
  current(compose());
}

std::string describe(const ErrorDescription& error) {
  std::string text = error.domain + " " + std::to_string(error.code);
  if (!error.partialCodes.empty()) {
    const std::set<std::int64_t> codes(error.partialCodes.begin(), error.partialCodes.end());
    text += " partial [";
    bool first = true;
    for (const auto code : codes) {
      if (!first) text += ", ";
      text += std::to_string(code);
      first = false;
    }
    text += "]";
  }
  if (error.retryAfter && std::isfinite(*error.retryAfter) && std::abs(*error.retryAfter) < 9.0e18)
    text += " retryAfter " + std::to_string(static_cast<std::int64_t>(std::trunc(*error.retryAfter)));
  return text;
}

}  // namespace tolva::TolvaSync::SyncTrace
