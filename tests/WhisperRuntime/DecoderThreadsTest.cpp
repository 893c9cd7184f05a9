// A decoder step on weights large enough that every part of it is shared
// over the threads (projections, self-attention over a long cache, and
// cross-attention) gives the same numbers on one thread and on several.
#include "Platform/WhisperRuntime/TextDecoder.hpp"
#include "Platform/WhisperRuntime/VectorKernels.hpp"
#include "Support/SafetensorsBytes.hpp"
#include "Support/TempFolder.hpp"

#include <cblas.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tolva::WhisperRuntime {
namespace {

constexpr std::int64_t width = 512, heads = 8, ffn = 1024, vocab = 96, frames = 1500;

// config.json and a half-precision model.safetensors holding one decoder
// layer of random weights under the public tensor names.
void writeDecoderCheckpoint(const std::filesystem::path& folder) {
  std::ofstream(folder / "config.json") << "{\"num_mel_bins\":80,\"d_model\":" << width
                                        << ",\"encoder_layers\":1,\"encoder_attention_heads\":" << heads
                                        << ",\"encoder_ffn_dim\":" << ffn << ",\"decoder_layers\":1,\"decoder_attention_heads\":"
                                        << heads << ",\"decoder_ffn_dim\":" << ffn << ",\"vocab_size\":" << vocab
                                        << ",\"max_source_positions\":" << frames << ",\"max_target_positions\":448}";
  std::ofstream(folder / "generation_config.json") << "{\"alignment_heads\":[[0,1],[0,6]]}";
  std::vector<std::pair<std::string, std::vector<std::int64_t>>> tensors{
      {"model.decoder.embed_tokens.weight", {vocab, width}},
      {"model.decoder.embed_positions.weight", {448, width}},
      {"model.decoder.layer_norm.weight", {width}},
      {"model.decoder.layer_norm.bias", {width}},
  };
  const std::string layer = "model.decoder.layers.0.";
  for (const char* norm : {"self_attn_layer_norm", "encoder_attn_layer_norm", "final_layer_norm"}) {
    tensors.push_back({layer + norm + ".weight", {width}});
    tensors.push_back({layer + norm + ".bias", {width}});
  }
  for (const char* attention : {"self_attn", "encoder_attn"}) {
    for (const char* projection : {"q_proj", "k_proj", "v_proj", "out_proj"}) {
      const std::string name = layer + attention + "." + projection;
      tensors.push_back({name + ".weight", {width, width}});
      if (std::string(projection) != "k_proj") tensors.push_back({name + ".bias", {width}});
    }
  }
  tensors.push_back({layer + "fc1.weight", {ffn, width}});
  tensors.push_back({layer + "fc1.bias", {ffn}});
  tensors.push_back({layer + "fc2.weight", {width, ffn}});
  tensors.push_back({layer + "fc2.bias", {width}});

  std::mt19937 random(17);
  std::normal_distribution<float> normal(0.0f, 0.05f);
  std::string header = "{", data;
  for (const auto& [name, shape] : tensors) {
    std::int64_t count = 1;
    std::string dims;
    for (const auto dim : shape) count *= dim, dims += (dims.empty() ? "" : ",") + std::to_string(dim);
    const auto start = data.size();
    for (std::int64_t i = 0; i < count; ++i) {
      const std::uint16_t half = nearestHalf(normal(random));
      data.push_back(static_cast<char>(half & 0xFF));
      data.push_back(static_cast<char>(half >> 8));
    }
    header += (header.size() > 1 ? "," : "") + ("\"" + name + "\":{\"dtype\":\"F16\",\"shape\":[" + dims +
                                                 "],\"data_offsets\":[" + std::to_string(start) + "," +
                                                 std::to_string(data.size()) + "]}");
  }
  writeBytes(folder / "model.safetensors", safetensorsBytes(header + "}", data));
}

TEST(DecoderThreadsTest, AStepIsTheSameOnOneThreadAndOnSeveral) {
  const TempFolder folder;
  writeDecoderCheckpoint(folder.path());
  const auto config = WhisperConfig::load(folder.path());
  const TextDecoder decoder(config, Safetensors::SafetensorsFile(folder.path() / "model.safetensors"));

  std::mt19937 random(23);
  std::normal_distribution<float> normal(0.0f, 1.0f);
  EncoderOutput encoded{frames, width, std::vector<float>(frames * width)};
  for (float& v : encoded.values) v = normal(random);
  const auto window = decoder.encodeWindow(std::move(encoded));
  // A long history: every earlier position is seen, so self-attention has
  // enough rows per head to be shared too.
  auto cache = decoder.emptyCache();
  for (auto* values : {&cache.keys, &cache.values}) {
    for (float& v : *values) v = normal(random);
  }
  const std::int64_t position = 200, positions = config.kvCacheLength();
  std::vector<float> updateMask(positions, 0.0f), paddingMask(positions, -10000.0f);
  updateMask[position] = 1.0f;
  for (std::int64_t p = 0; p <= position; ++p) paddingMask[p] = 0.0f;

  const int previous = openblas_get_num_threads();
  auto stepOn = [&](int threads) {
    openblas_set_num_threads(threads);
    return decoder.predict(7, position, cache, updateMask, window, paddingMask);
  };
  const auto single = stepOn(1);
  // A few times over, so the pool's workers are awake and take parts.
  std::vector<DecoderStepOutput> several;
  for (int run = 0; run < 3; ++run) several.push_back(stepOn(4));
  openblas_set_num_threads(previous);

  ASSERT_EQ(single.logits.size(), static_cast<std::size_t>(vocab));
  ASSERT_EQ(single.alignmentWeights.size(), static_cast<std::size_t>(2 * frames));
  for (const auto& step : several) {
    EXPECT_EQ(step.logits, single.logits);
    EXPECT_EQ(step.keySlice, single.keySlice);
    EXPECT_EQ(step.valueSlice, single.valueSlice);
    EXPECT_EQ(step.alignmentWeights, single.alignmentWeights);
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
