#include "Platform/Safetensors/SafetensorsError.hpp"

namespace tolva::Safetensors {

SafetensorsError::SafetensorsError(Case kind, std::filesystem::path path, std::string tensor,
                                   const std::string& description)
    : std::runtime_error(path.string() + ": " + description),
      kind_(kind), path_(std::move(path)), tensor_(std::move(tensor)) {}

}  // namespace tolva::Safetensors
