#include "SyncAccount/CommandOptions.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace tolva::SyncAccount {

std::map<std::string, std::string> commandOptions(const std::vector<std::string>& arguments,
                                                  const std::vector<std::string>& allowed) {
  const auto& verb = arguments.front();
  std::map<std::string, std::string> given;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    if (const auto equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
      throw UsageError(verb + " does not take " + name + ".");
    if (!value) {
      if (++i == arguments.size()) throw UsageError(name + " needs a value.");
      value = arguments[i];
    }
    if (value->empty()) throw UsageError(name + " needs a value.");
    if (!given.emplace(name, *value).second) throw UsageError(name + " is given twice.");
  }
  return given;
}

std::uint16_t portNumber(const std::string& text) {
  unsigned number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc() || end != text.data() + text.size() || number < 1 || number > 65535)
    throw UsageError("--port takes a number from 1 to 65535.");
  return static_cast<std::uint16_t>(number);
}

}  // namespace tolva::SyncAccount
