#include "LanguagePacks/PackManifest.hpp"

#include "LanguagePacks/PackError.hpp"
#include "TolvaCore/GraphemeClusters.hpp"
#include "TolvaCore/Normalization.hpp"
#include "TolvaCore/PathComponent.hpp"
#include "TolvaCore/UnicodeProperties.hpp"
#include "TolvaCore/UnicodeScalars.hpp"

#include <algorithm>
#include <limits>
#include <set>

namespace tolva::LanguagePacks {

namespace fs = std::filesystem;
using TolvaCore::Json;

namespace {

// The pieces between "/" with empty ones kept: a leading, trailing or doubled
// "/" shows up as an empty piece.
std::vector<std::string> pathPieces(std::string_view path) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto slash = path.find('/', start);
    pieces.emplace_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) return pieces;
    start = slash + 1;
  }
}

bool hasControlCharacter(std::string_view text) {
  for (char32_t scalar : TolvaCore::unicodeScalars(text))
    if (TolvaCore::generalCategory(scalar) == TolvaCore::GeneralCategory::control) return true;
  return false;
}

// A manifest path may only name a file below the pack's folder: each piece a
// plain name, compared in its composed form so that no spelling of "." or
// ".." slips through.
bool isSafeRelativePath(std::string_view path) {
  if (path.starts_with('/') || hasControlCharacter(path)) return false;
  return std::ranges::all_of(pathPieces(path), [](const std::string& piece) {
    return TolvaCore::isPlainPathComponent(piece) && TolvaCore::isPlainPathComponent(TolvaCore::nfc(piece));
  });
}

bool isInside(const fs::path& candidate, const fs::path& folder) {
  auto [folderEnd, candidateAt] = std::mismatch(folder.begin(), folder.end(), candidate.begin(), candidate.end());
  return folderEnd == folder.end() && candidateAt != candidate.end();
}

}  // namespace

fs::path PackManifest::File::location(const fs::path& folder) const {
  if (!isSafeRelativePath(path)) throw PackError::unavailable();
  fs::path result = folder;
  for (const auto& piece : pathPieces(path)) result /= piece;
  // A symbolic link planted in the folder could still lead outside it.
  std::error_code error;
  auto realFolder = fs::weakly_canonical(folder, error);
  if (error) throw PackError::unavailable();
  // A folder not yet created keeps a trailing "/", which would end in an empty component.
  if (realFolder.filename().empty()) realFolder = realFolder.parent_path();
  const auto realResult = fs::weakly_canonical(result, error);
  if (error || !isInside(realResult, realFolder)) throw PackError::unavailable();
  return result;
}

std::int64_t PackManifest::totalBytes() const {
  std::int64_t total = 0;
  for (const auto& file : files) {
    if (__builtin_add_overflow(total, file.bytes, &total)) return std::numeric_limits<std::int64_t>::max();
  }
  return total;
}

PackManifest PackManifest::validated() const {
  if (version != 1 || files.empty()) throw PackError::unavailable();
  std::set<std::string> seen;
  for (const auto& file : files) {
    if (!isSafeRelativePath(file.path) || file.bytes < 0 || TolvaCore::graphemeCount(file.sha256) != 64)
      throw PackError::unavailable();
    if (!seen.insert(TolvaCore::nfc(file.path)).second) throw PackError::unavailable();
  }
  return *this;
}

Json PackManifest::toJson() const {
  Json list = Json::array();
  for (const auto& file : files) {
    Json entry = Json::object();
    TolvaCore::put(entry, "path", file.path);
    TolvaCore::put(entry, "bytes", file.bytes);
    TolvaCore::put(entry, "sha256", file.sha256);
    list.push_back(std::move(entry));
  }
  Json json = Json::object();
  TolvaCore::put(json, "version", version);
  json["files"] = std::move(list);
  return json;
}

PackManifest PackManifest::fromJson(const Json& json) {
  const Json& list = TolvaCore::requireKey(json, "files");
  if (!list.is_array()) TolvaCore::throwTypeMismatch("Array", list);
  PackManifest manifest{TolvaCore::required<std::int64_t>(json, "version"), {}};
  for (const auto& entry : list) {
    manifest.files.push_back(File{
        .path = TolvaCore::required<std::string>(entry, "path"),
        .bytes = TolvaCore::required<std::int64_t>(entry, "bytes"),
        .sha256 = TolvaCore::required<std::string>(entry, "sha256"),
    });
  }
  return manifest;
}

}  // namespace tolva::LanguagePacks
