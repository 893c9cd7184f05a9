#pragma once
#include "LanguagePacks/PackSource.hpp"
#include "TolvaCore/DecodingOptions.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/LanguageCode.hpp"
#include "TolvaCore/RawEnumeration.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::LanguagePacks {

// A recognition model the application can download and keep: what the
// catalogue knows about it. Everything kept about a pack on the device
// (folder, receipt, speed records) is keyed by `id`.
struct LanguagePack {
  enum class Kind { languageSpecific, multilingualBase };

  std::string id;
  Kind kind = Kind::languageSpecific;
  // Absent for the multilingual base, which serves every language.
  std::optional<TolvaCore::LanguageCode> language;
  // The recognition model inside the pack; receipts record it.
  std::string modelID;
  PackSource source;
  // The announced download size, for the free-space check.
  std::optional<std::int64_t> approximateBytes;
  bool conditionOnPreviousText = false;
  // A hub repository whose tokenizer the downloader fetches into the model
  // folder's "tokenizer" subfolder.
  std::optional<std::string> tokenizerRepository;

  bool isDownloadable() const { return source.isDownloadable(); }

  // Options for a transcription in `language`: fallback and word timestamps
  // on, the pack's conditioning, no prompt, no terms (the job adds its own).
  TolvaCore::DecodingOptions decodingOptions(const TolvaCore::LanguageCode& language) const;

  // "language", "approximateBytes" and "tokenizerRepository" are left out
  // when absent and optional when read; every other key is required
  // (TolvaCore::DecodingError).
  TolvaCore::Json toJson() const;
  static LanguagePack fromJson(const TolvaCore::Json& json);

  bool operator==(const LanguagePack&) const = default;
};

}  // namespace tolva::LanguagePacks

namespace tolva::TolvaCore {
template <>
struct RawCases<LanguagePacks::LanguagePack::Kind> {
  static constexpr bool listable = true;
  static constexpr RawCase<LanguagePacks::LanguagePack::Kind> table[] = {
      {LanguagePacks::LanguagePack::Kind::languageSpecific, "languageSpecific"},
      {LanguagePacks::LanguagePack::Kind::multilingualBase, "multilingualBase"},
  };
};
}  // namespace tolva::TolvaCore
