// The launch hooks of `tolva-under-test`, in place of the application's:
// read from the environment the end-to-end test starts it in.
#include "AppModel/LaunchHooks.hpp"
#include "HookVariables.hpp"

#include <cstdlib>

namespace tolva::AppModel {

namespace {
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}
}  // namespace

LaunchHooks LaunchHooks::current() {
  LaunchHooks hooks;
  hooks.packServer = variable(EndToEnd::packServerVariable);
  if (const auto certificate = variable(EndToEnd::packServerCertificateVariable))
    hooks.packServerCertificate = *certificate;
  return hooks;
}

}  // namespace tolva::AppModel
