#pragma once
// The languages Whisper knows, in the order of their tokens after
// "<|startoftranscript|>" (the first n of them belong to a model whose
// vocabulary holds n language tokens).
#include <array>
#include <optional>
#include <string_view>

namespace tolva::WhisperRuntime {

struct Language {
  std::string_view code;
  std::string_view name;
};

extern const std::array<Language, 100> whisperLanguages;

// The code for a language code or English name, compared without case
// ("EN", "english" and "en" all give "en"); nothing for an unknown one.
std::optional<std::string_view> whisperLanguageCode(std::string_view codeOrName);

}  // namespace tolva::WhisperRuntime
