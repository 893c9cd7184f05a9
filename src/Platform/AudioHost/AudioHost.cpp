#include "Platform/AudioHost/AudioHost.hpp"

#include <string>

namespace tolva::Platform {

namespace {

class AudioHostCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "audio host"; }
  std::string message(int status) const override { return "audio host status " + std::to_string(status); }
};

}  // namespace

const std::error_category& audioHostCategory() {
  static const AudioHostCategory category;
  return category;
}

}  // namespace tolva::Platform
