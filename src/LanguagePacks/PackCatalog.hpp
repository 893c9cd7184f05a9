#pragma once
#include "LanguagePacks/LanguagePack.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The built-in, fixed description of the packs the application knows. Every
// value is made once on first use (thread-safe) and never changes.
namespace tolva::LanguagePacks::PackCatalog {

// The maker's model server, an HTTPS address whose path is "/tolva". When a
// build leaves it absent, no pack is hosted: the Hebrew pack is announced
// only and the multilingual pack comes from the public model hub.
const std::optional<std::string>& hostedBaseURL();

// The models every pack needs beside its recognition model (speech detector
// and speaker separator), fetched from the model server under this name.
inline constexpr std::string_view sharedPackID = "shared-v1";
inline constexpr std::string_view hebrewFolder = "hebrew-v1";
inline constexpr std::string_view multilingualFolder = "multilingual-v1";

// The public checkpoint the multilingual pack comes from without a model
// server; the runtime reads its safetensors, config.json and tokenizer.json
// from the repository's top level.
inline constexpr std::string_view multilingualHubRepository = "openai/whisper-large-v3-turbo";

LanguagePack makeHebrew(const std::optional<std::string>& hostedBaseURL);
LanguagePack makeMultilingual(const std::optional<std::string>& hostedBaseURL);

const LanguagePack& hebrew();
const LanguagePack& multilingual();
// `hebrew()`, then `multilingual()`.
const std::vector<LanguagePack>& all();
// "he", "en", "ar", "ru", "fr", "es", "de".
const std::vector<TolvaCore::LanguageCode>& offeredLanguages();

// The first pack in `packs` made for exactly `language` (codes compare as
// text) that can be downloaded; else the built-in multilingual pack.
LanguagePack installablePack(const TolvaCore::LanguageCode& language, const std::vector<LanguagePack>& packs);

// The first pack in `packs` made for exactly `language`, downloadable or not;
// else the built-in multilingual pack.
LanguagePack pack(const TolvaCore::LanguageCode& language, const std::vector<LanguagePack>& packs);

}  // namespace tolva::LanguagePacks::PackCatalog
