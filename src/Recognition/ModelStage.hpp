#pragma once
#include <cstdint>
#include <optional>

namespace tolva::Recognition {

// What a stage callback reports while a model loads or a pack is checked.
// The raw values are stable: they go into the diagnostics log.
enum class ModelStage : std::int64_t {
  featureExtractor = 1,  // the "MelSpectrogram" stage
  textDecoder = 2,       // the "TextDecoder" stage
  audioEncoder = 3,      // the "AudioEncoder" stage
  loading = 4,           // the runtime loading every stage and the tokenizer
  speedCheck = 5,        // reported by the pack preparation, not the recogniser
  separationCheck = 6,   // likewise
};

// The stage of a raw value; nothing outside 1 to 6.
constexpr std::optional<ModelStage> modelStage(std::int64_t rawValue) {
  if (rawValue < 1 || rawValue > 6) return std::nullopt;
  return static_cast<ModelStage>(rawValue);
}

}  // namespace tolva::Recognition
