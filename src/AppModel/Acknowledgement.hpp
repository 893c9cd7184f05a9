#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::AppModel {

// One model or piece of software the application is built on, credited
// with the notice its licence asks to be shown. Identified by its name.
struct Acknowledgement {
  enum class Licence { mit, apache2, ccBy4, bsd3, lgpl21, lgpl3, publicDomain, unicode, curl, zlib };

  std::string name;
  std::string role;
  std::string notice;
  Licence licence = Licence::mit;
  std::vector<std::string> links;

  // The models, then the libraries shipped with the application in the
  // order the sheet lists them. A library's notice is its copyright lines as
  // its installed Debian package states them, read once.
  static const std::vector<Acknowledgement>& all();

  // The licence's display name, and the kind of that name (none for any
  // other text).
  static std::string_view displayName(Licence licence);
  static std::optional<Licence> licenceNamed(std::string_view name);
  // Where the licence's text is published.
  static std::string_view licenceLink(Licence licence);

  bool operator==(const Acknowledgement&) const = default;
};

// The copyright lines of the "Files: *" paragraph of a Debian machine-
// readable copyright file, one per line, as their authors wrote them; none
// when the file cannot be read or has no such lines.
std::optional<std::string> debianCopyrightNotice(const std::filesystem::path& copyrightFile);

}  // namespace tolva::AppModel
