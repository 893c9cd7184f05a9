#pragma once
#include "TolvaCore/Uuid.hpp"

#include <array>
#include <variant>

namespace tolva::LibraryUI {

// The sidebar's selection.
struct LibrarySection {
  struct All {
    bool operator==(const All&) const = default;
  };
  struct ToCheck {
    bool operator==(const ToCheck&) const = default;
  };
  struct Transcribing {
    bool operator==(const Transcribing&) const = default;
  };
  struct Folder {
    TolvaCore::Uuid id;
    bool operator==(const Folder&) const = default;
  };
  std::variant<All, ToCheck, Transcribing, Folder> value;

  static LibrarySection all() { return {All{}}; }
  static LibrarySection toCheck() { return {ToCheck{}}; }
  static LibrarySection transcribing() { return {Transcribing{}}; }
  static LibrarySection folder(TolvaCore::Uuid id) { return {Folder{id}}; }

  // The sidebar's fixed entries above the folders: all, toCheck, transcribing.
  static const std::array<LibrarySection, 3> fixedSections;

  bool operator==(const LibrarySection&) const = default;
};

inline const std::array<LibrarySection, 3> LibrarySection::fixedSections{all(), toCheck(), transcribing()};

}  // namespace tolva::LibraryUI
