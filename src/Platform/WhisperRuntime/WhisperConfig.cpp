#include "Platform/WhisperRuntime/WhisperConfig.hpp"

#include "Platform/WhisperRuntime/MelSpectrogram.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "TolvaCore/CheckedNumber.hpp"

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

// Each size is a whole number in a range a few times that of the largest
// published checkpoint, so a hostile file cannot make the loader ask for
// memory before any weight is read; the weights themselves are checked
// against these sizes tensor by tensor. The mel bins are at most the
// spectrogram's frequency bins, the source positions at most one window's
// frames after the encoder's stride of two.
struct SizeField {
  const char* key;
  std::int64_t WhisperConfig::*member;
  std::int64_t maximum;
};

constexpr SizeField sizeFields[] = {
    {"num_mel_bins", &WhisperConfig::numMelBins, fftLength / 2 + 1},
    {"d_model", &WhisperConfig::dModel, 8192},
    {"encoder_layers", &WhisperConfig::encoderLayers, 256},
    {"encoder_attention_heads", &WhisperConfig::encoderAttentionHeads, 8192},
    {"encoder_ffn_dim", &WhisperConfig::encoderFfnDim, 65536},
    {"decoder_layers", &WhisperConfig::decoderLayers, 256},
    {"decoder_attention_heads", &WhisperConfig::decoderAttentionHeads, 8192},
    {"decoder_ffn_dim", &WhisperConfig::decoderFfnDim, 65536},
    {"vocab_size", &WhisperConfig::vocabSize, 1 << 20},
    {"max_source_positions", &WhisperConfig::maxSourcePositions, windowSamples / hopLength / 2},
    {"max_target_positions", &WhisperConfig::maxTargetPositions, 8192},
};

std::int64_t size(const nlohmann::json& json, const SizeField& field, const std::filesystem::path& path) {
  const auto found = json.find(field.key);
  const auto value = found == json.end() ? std::nullopt : TolvaCore::integerWithin(*found, 1, field.maximum);
  if (!value) {
    throw WhisperRuntimeError(Kind::malformedFile, path.string(),
                              std::string("config needs a whole ") + field.key + " from 1 to " + std::to_string(field.maximum));
  }
  return *value;
}

}  // namespace

WhisperConfig WhisperConfig::load(const std::filesystem::path& modelFolder) {
  const auto path = modelFolder / "config.json";
  const auto json = readJson(path);
  WhisperConfig config;
  for (const auto& field : sizeFields) config.*field.member = size(json, field, path);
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
  if (!heads.is_null() && !heads.is_array()) {
    throw WhisperRuntimeError(Kind::malformedFile, headsPath.string(), "alignment heads are not a list");
  }
  if (heads.is_array()) {
    for (const auto& pair : heads) {
      if (!pair.is_array() || pair.size() != 2) {
        throw WhisperRuntimeError(Kind::malformedFile, headsPath.string(), "alignment heads are not pairs");
      }
      const auto layer = TolvaCore::integerWithin(pair[0], 0, config.decoderLayers - 1);
      const auto head = TolvaCore::integerWithin(pair[1], 0, config.decoderAttentionHeads - 1);
      if (!layer || !head) {
        throw WhisperRuntimeError(Kind::malformedFile, headsPath.string(), "alignment head outside the decoder");
      }
      config.alignmentHeads.emplace_back(*layer, *head);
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
