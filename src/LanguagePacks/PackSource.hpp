#pragma once
#include "TolvaCore/Json.hpp"

#include <string>
#include <variant>

namespace tolva::LanguagePacks {

// Where a pack's files come from.
struct PackSource {
  // The folder `folder` of the model repository `repository` on the public
  // model hub; an empty folder is the repository's top level.
  struct HuggingFace {
    std::string repository;
    std::string folder;
    bool operator==(const HuggingFace&) const = default;
  };
  // The folder `folder` below `baseURL` on the maker's model server.
  struct Hosted {
    std::string baseURL;
    std::string folder;
    bool operator==(const Hosted&) const = default;
  };
  // Announced, but not downloadable yet.
  struct NotYetAvailable {
    bool operator==(const NotYetAvailable&) const = default;
  };

  std::variant<HuggingFace, Hosted, NotYetAvailable> value;

  bool isDownloadable() const { return !std::holds_alternative<NotYetAvailable>(value); }

  // {"huggingFace": {"repository", "folder"}}, {"hosted": {"baseURL",
  // "folder"}} or {"notYetAvailable": {}}. Reading an object with no case
  // key or several fails with TolvaCore::DecodingError "Invalid number of
  // keys found, expected one."; keys naming no case are ignored.
  TolvaCore::Json toJson() const;
  static PackSource fromJson(const TolvaCore::Json& json);

  bool operator==(const PackSource&) const = default;
};

}  // namespace tolva::LanguagePacks
