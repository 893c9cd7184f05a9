#include "Platform/WhisperRuntime/WhisperConfig.hpp"

#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tolva::WhisperRuntime {
namespace {

using Kind = WhisperRuntimeError::Kind;

nlohmann::json readJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!std::filesystem::is_regular_file(path) || !file) {
    throw WhisperRuntimeError(Kind::fileMissing, path.string(), "missing " + path.filename().string());
  }
  auto json = nlohmann::json::parse(file, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    throw WhisperRuntimeError(Kind::malformedFile, path.string(), path.filename().string() + " is not a JSON object");
  }
  return json;
}

std::int64_t positive(const nlohmann::json& json, const char* key, const std::filesystem::path& path) {
  const auto found = json.find(key);
  if (found == json.end() || !found->is_number_integer() || found->get<std::int64_t>() <= 0) {
    throw WhisperRuntimeError(Kind::malformedFile, path.string(), std::string("config needs a positive ") + key);
  }
  return found->get<std::int64_t>();
}

}  // namespace

WhisperConfig WhisperConfig::load(const std::filesystem::path& modelFolder) {
  const auto path = modelFolder / "config.json";
  const auto json = readJson(path);
  WhisperConfig config;
  config.numMelBins = positive(json, "num_mel_bins", path);
  config.dModel = positive(json, "d_model", path);
  config.encoderLayers = positive(json, "encoder_layers", path);
  config.encoderAttentionHeads = positive(json, "encoder_attention_heads", path);
  config.encoderFfnDim = positive(json, "encoder_ffn_dim", path);
  config.decoderLayers = positive(json, "decoder_layers", path);
  config.decoderAttentionHeads = positive(json, "decoder_attention_heads", path);
  config.decoderFfnDim = positive(json, "decoder_ffn_dim", path);
  config.vocabSize = positive(json, "vocab_size", path);
  config.maxSourcePositions = positive(json, "max_source_positions", path);
  config.maxTargetPositions = positive(json, "max_target_positions", path);
  if (config.dModel % config.encoderAttentionHeads != 0 || config.dModel % config.decoderAttentionHeads != 0) {
    throw WhisperRuntimeError(Kind::malformedFile, path.string(), "attention heads do not divide d_model");
  }
  // The published rule: a vocabulary of 51865 or more carries the language tokens.
  config.isMultilingual = config.vocabSize >= 51865;

  nlohmann::json heads;
  auto headsPath = path;
  const auto generationPath = modelFolder / "generation_config.json";
  if (std::filesystem::exists(generationPath)) {
    const auto generation = readJson(generationPath);
    if (generation.contains("is_multilingual") && generation["is_multilingual"].is_boolean()) {
      config.isMultilingual = generation["is_multilingual"].get<bool>();
    }
    if (generation.contains("alignment_heads")) heads = generation["alignment_heads"], headsPath = generationPath;
  }
  if (heads.is_null() && json.contains("alignment_heads")) heads = json["alignment_heads"];
  if (heads.is_array()) {
    for (const auto& pair : heads) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
        throw WhisperRuntimeError(Kind::malformedFile, headsPath.string(), "alignment heads are not pairs");
      }
      const auto layer = pair[0].get<std::int64_t>(), head = pair[1].get<std::int64_t>();
      if (layer < 0 || layer >= config.decoderLayers || head < 0 || head >= config.decoderAttentionHeads) {
        throw WhisperRuntimeError(Kind::malformedFile, headsPath.string(), "alignment head outside the decoder");
      }
      config.alignmentHeads.emplace_back(layer, head);
    }
  } else {
    // Without a published list, every head of the upper half of the decoder.
    for (auto layer = config.decoderLayers / 2; layer < config.decoderLayers; ++layer) {
      for (std::int64_t head = 0; head < config.decoderAttentionHeads; ++head) config.alignmentHeads.emplace_back(layer, head);
    }
  }
  return config;
}

}  // namespace tolva::WhisperRuntime
