#include "Recognition/RecognitionError.hpp"

namespace tolva::Recognition {

RecognitionError::RecognitionError(Case errorCase, const std::string& description)
    : std::runtime_error(description), errorCase(errorCase) {}

RecognitionError RecognitionError::modelFilesMissing(std::vector<std::filesystem::path> files) {
  RecognitionError error(Case::modelFilesMissing, "model files missing");
  error.files = std::move(files);
  return error;
}

RecognitionError RecognitionError::tokenizerMissing(std::filesystem::path file) {
  RecognitionError error(Case::tokenizerMissing, "tokenizer missing: " + file.string());
  error.file = std::move(file);
  return error;
}

RecognitionError RecognitionError::chunkTooLong(std::int64_t samples) {
  RecognitionError error(Case::chunkTooLong, "chunk too long: " + std::to_string(samples) + " samples");
  error.samples = samples;
  return error;
}

RecognitionError RecognitionError::unsupportedLanguage(TolvaCore::LanguageCode language) {
  RecognitionError error(Case::unsupportedLanguage, "unsupported language: " + language.rawValue);
  error.language = std::move(language);
  return error;
}

RecognitionError RecognitionError::unsupportedOption(std::string option) {
  RecognitionError error(Case::unsupportedOption, "unsupported option: " + option);
  error.option = std::move(option);
  return error;
}

RecognitionError RecognitionError::notPrepared() { return RecognitionError(Case::notPrepared, "recogniser not prepared"); }

RecognitionError RecognitionError::wordTimingsUnavailable() {
  return RecognitionError(Case::wordTimingsUnavailable, "word timings unavailable");
}

bool RecognitionError::operator==(const RecognitionError& other) const {
  return errorCase == other.errorCase && files == other.files && file == other.file && samples == other.samples &&
         language == other.language && option == other.option;
}

}  // namespace tolva::Recognition
