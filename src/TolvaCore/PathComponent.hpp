#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolva::TolvaCore {

// A file name that comes from stored or synced data may only name one entry of
// the folder it is joined to: not empty, not "." or "..", and without "/",
// "\\" or NUL. Anything else could reach outside the application's folders.
bool isPlainPathComponent(std::string_view name);

struct UnsafePathComponent : std::invalid_argument {
  explicit UnsafePathComponent(const std::string& name)
      : std::invalid_argument("not a plain file name: " + name) {}
};

// Returns `name` unchanged, or throws UnsafePathComponent.
std::string requirePlainPathComponent(std::string_view name);

}  // namespace tolva::TolvaCore
