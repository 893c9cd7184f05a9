#pragma once
#include <stdexcept>
#include <string>

namespace tolva::Gallery {

struct GalleryError : std::runtime_error {
  enum class Case { unknownScreen, loadFailed, badOption };
  GalleryError(Case which, const std::string& what) : std::runtime_error(what), which(which) {}
  Case which;
};

}  // namespace tolva::Gallery
