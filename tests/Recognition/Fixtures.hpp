#pragma once
// The Whisper runtime's small random-weight checkpoints and their tokenizer
// (made by tools/make-whisper-fixtures.py), copied into test folders and
// adjusted there.
#include "Platform/WhisperRuntime/WhisperTokenizer.hpp"
#include "Recognition/WhisperRecognizer.hpp"
#include "TolvaCore/Json.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace tolva::Recognition::testing {

inline std::filesystem::path runtimeFixtures() {
  return std::filesystem::path(TOLVA_SOURCE_DIR) / "tests" / "WhisperRuntime" / "fixtures";
}

inline constexpr std::int64_t fixtureVocabulary = 1881;

inline WhisperRuntime::WhisperTokenizer fixtureTokenizer() {
  return WhisperRuntime::WhisperTokenizer::load(runtimeFixtures() / "tokenizer.json", fixtureVocabulary);
}

// "half80" names alignment heads (word timings); "float128" names none.
enum class Checkpoint { half80, float128 };

// Copies a checkpoint and the tokenizer into `folder` (both in the one folder).
inline void copyCheckpoint(Checkpoint checkpoint, const std::filesystem::path& folder, bool withTokenizer = true) {
  const auto source = runtimeFixtures() / (checkpoint == Checkpoint::half80 ? "half80" : "float128");
  std::filesystem::create_directories(folder);
  for (const char* name : {"config.json", "generation_config.json", "model.safetensors"}) {
    std::filesystem::copy_file(source / name, folder / name);
  }
  if (withTokenizer) std::filesystem::copy_file(runtimeFixtures() / "tokenizer.json", folder / "tokenizer.json");
}

// A recogniser's configuration for a model folder, with the model id "tiny".
inline WhisperRecognizer::Configuration configurationAt(
    const std::filesystem::path& modelFolder, const std::function<void(WhisperRecognizer::Configuration&)>& adjust = {}) {
  WhisperRecognizer::Configuration configuration;
  configuration.modelFolder = modelFolder;
  configuration.modelID = "tiny";
  if (adjust) adjust(configuration);
  return configuration;
}

inline TolvaCore::Json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return TolvaCore::Json::parse(in);
}

inline void writeJson(const std::filesystem::path& file, const TolvaCore::Json& json) {
  std::ofstream(file, std::ios::trunc) << json.dump();
}

// Marks the copied checkpoint English-only.
inline void makeEnglishOnly(const std::filesystem::path& folder) {
  auto generation = readJson(folder / "generation_config.json");
  generation["is_multilingual"] = false;
  writeJson(folder / "generation_config.json", generation);
}

// Renames a language token of the copied tokenizer, so that the vocabulary
// keeps its size but no longer knows the language.
inline void forgetLanguage(const std::filesystem::path& folder, const std::string& code) {
  auto tokenizer = readJson(folder / "tokenizer.json");
  for (auto& token : tokenizer["added_tokens"]) {
    if (token["content"] == "<|" + code + "|>") token["content"] = "<|unused-" + code + "|>";
  }
  writeJson(folder / "tokenizer.json", tokenizer);
}

}  // namespace tolva::Recognition::testing
