#include "TolvaCore/PathComponent.hpp"

namespace tolva::TolvaCore {

bool isPlainPathComponent(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

std::string requirePlainPathComponent(std::string_view name) {
  if (!isPlainPathComponent(name)) throw UnsafePathComponent(std::string(name));
  return std::string(name);
}

}  // namespace tolva::TolvaCore
