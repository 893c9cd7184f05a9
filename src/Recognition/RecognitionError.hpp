#pragma once
#include "TolvaCore/LanguageCode.hpp"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolva::Recognition {

// The recognition module's own failures; each case carries what it found.
// Failures of the runtime, the file system and transfers are passed on as
// they are and are not wrapped here.
struct RecognitionError : std::runtime_error {
  enum class Case {
    modelFilesMissing,       // `files`: what the model folder lacks, or what a download could not fetch
    tokenizerMissing,        // `file`: where "tokenizer.json" (or a fetched tokenizer file) was expected
    chunkTooLong,            // `samples`: the count, above 480,000
    unsupportedLanguage,     // `language`: as it was asked for
    unsupportedOption,       // `option`: the refused option's name
    notPrepared,             // no model is loaded
    wordTimingsUnavailable,  // word times were asked for and cannot be given
  };

  Case errorCase;
  std::vector<std::filesystem::path> files;
  std::filesystem::path file;
  std::int64_t samples = 0;
  TolvaCore::LanguageCode language;
  std::string option;

  static RecognitionError modelFilesMissing(std::vector<std::filesystem::path> files);
  static RecognitionError tokenizerMissing(std::filesystem::path file);
  static RecognitionError chunkTooLong(std::int64_t samples);
  static RecognitionError unsupportedLanguage(TolvaCore::LanguageCode language);
  static RecognitionError unsupportedOption(std::string option);
  static RecognitionError notPrepared();
  static RecognitionError wordTimingsUnavailable();

  // Same case and same payload.
  bool operator==(const RecognitionError& other) const;

 private:
  RecognitionError(Case errorCase, const std::string& description);
};

}  // namespace tolva::Recognition
