#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Json.hpp"

#include <optional>
#include <string>

namespace tolva::LanguagePacks {

// Kept as "receipt.json" in a pack's folder: its presence, readable and
// well-formed, is what makes the pack installed.
struct Receipt {
  std::string packID;
  std::string modelID;
  // When the download completed.
  TolvaCore::Date installedAt;
  // The build stamp on which the model was last prepared; absent before the
  // first preparation.
  std::optional<std::string> preparedOnBuild;

  // {"packID", "modelID", "installedAt" (seconds since 2001), "preparedOnBuild"
  // (left out while absent)}. Reading requires the first three and throws
  // TolvaCore::DecodingError otherwise; unknown keys are ignored.
  TolvaCore::Json toJson() const;
  static Receipt fromJson(const TolvaCore::Json& json);

  bool operator==(const Receipt&) const = default;
};

}  // namespace tolva::LanguagePacks
