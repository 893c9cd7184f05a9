// Bad checkpoints and inputs fail with the error case that names the fault.
#include "Platform/WhisperRuntime/MelSpectrogram.hpp"
#include "Platform/WhisperRuntime/WhisperPipeline.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Support/SafetensorsBytes.hpp"
#include "Support/TempFolder.hpp"
#include "WhisperRuntime/Fixtures.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace tolva::WhisperRuntime {
namespace {

using Kind = WhisperRuntimeError::Kind;

// A copy of the float16 checkpoint with its tokenizer, for a case to damage.
void copyCheckpoint(const std::filesystem::path& to) {
  for (const char* name : {"config.json", "generation_config.json", "model.safetensors"}) {
    std::filesystem::copy_file(testing::fixtureFolder() / "half80" / name, to / name);
  }
  std::filesystem::copy_file(testing::fixtureFolder() / "tokenizer.json", to / "tokenizer.json");
}

void editConfig(const std::filesystem::path& folder, const std::function<void(nlohmann::json&)>& edit) {
  auto config = nlohmann::json::parse(std::ifstream(folder / "config.json"));
  edit(config);
  std::ofstream(folder / "config.json") << config.dump();
}

TEST(CheckpointErrorTest, EachFaultHasItsCase) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
    Kind kind;
    std::string subject;  // file name or tensor name
  } cases[] = {
      {"no config", [](const auto& f) { std::filesystem::remove(f / "config.json"); }, Kind::fileMissing, "config.json"},
      {"no weights", [](const auto& f) { std::filesystem::remove(f / "model.safetensors"); }, Kind::fileMissing,
       "model.safetensors"},
      {"no tokenizer", [](const auto& f) { std::filesystem::remove(f / "tokenizer.json"); }, Kind::fileMissing,
       "tokenizer.json"},
      {"config not JSON", [](const auto& f) { writeBytes(f / "config.json", "{d_model: 32"); }, Kind::malformedFile,
       "config.json"},
      {"config without a size", [](const auto& f) { editConfig(f, [](auto& c) { c.erase("decoder_layers"); }); },
       Kind::malformedFile, "config.json"},
      {"weights cut short",
       [](const auto& f) { std::filesystem::resize_file(f / "model.safetensors", std::filesystem::file_size(f / "model.safetensors") / 2); },
       Kind::fileTruncated, "model.safetensors"},
      {"weights cut inside the header", [](const auto& f) { std::filesystem::resize_file(f / "model.safetensors", 100); },
       Kind::fileTruncated, "model.safetensors"},
      {"weights header not JSON", [](const auto& f) { writeBytes(f / "model.safetensors", safetensorsBytes("not json")); },
       Kind::malformedFile, "model.safetensors"},
      {"a tensor of integers",
       [](const auto& f) {
         writeBytes(f / "model.safetensors", safetensorsBytes(R"({"x":{"dtype":"I64","shape":[1],"data_offsets":[0,8]}})", std::string(8, '\0')));
       },
       Kind::unsupportedDataType, "x"},
      {"a wider model than the weights", [](const auto& f) { editConfig(f, [](auto& c) { c["d_model"] = 48; }); },
       Kind::tensorShapeMismatch, "model.encoder.conv1.weight"},
      {"more layers than the weights", [](const auto& f) { editConfig(f, [](auto& c) { c["encoder_layers"] = 3; }); },
       Kind::tensorMissing, "model.encoder.layers.2.self_attn_layer_norm.weight"},
      // Refused from the configuration, before the filter bank or a layer is made.
      {"a huge number of mel bins", [](const auto& f) { editConfig(f, [](auto& c) { c["num_mel_bins"] = 1'000'000'000; }); },
       Kind::malformedFile, "config.json"},
      {"a huge number of decoder layers",
       [](const auto& f) { editConfig(f, [](auto& c) { c["decoder_layers"] = std::int64_t{1} << 40; }); },
       Kind::malformedFile, "config.json"},
      {"a vocabulary size the weights do not have", [](const auto& f) { editConfig(f, [](auto& c) { c["vocab_size"] = 51865; }); },
       Kind::tensorShapeMismatch, "model.decoder.embed_tokens.weight"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    copyCheckpoint(folder.path());
    c.damage(folder.path());
    WhisperPipeline pipeline({folder.path(), std::nullopt, nullptr, {}, nullptr});
    try {
      pipeline.loadModels();
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const WhisperRuntimeError& error) {
      EXPECT_EQ(error.kind, c.kind) << c.name << ": " << error.what();
      EXPECT_TRUE(error.subject.ends_with(c.subject)) << c.name << ": " << error.subject;
    }
    EXPECT_FALSE(pipeline.isLoaded()) << c.name;
    EXPECT_EQ(pipeline.tokenizer(), nullptr) << c.name;
  }
}

TEST(CheckpointErrorTest, MoreThanOneWindowOfSamplesIsRefused) {
  const MelSpectrogram mel(80);
  EXPECT_EQ(mel.compute(std::vector<float>(480000, 0.0f)).size(), 80u * 3000u);
  try {
    mel.compute(std::vector<float>(480001, 0.0f));
    FAIL() << "480,001 samples were accepted";
  } catch (const WhisperRuntimeError& error) {
    EXPECT_EQ(error.kind, Kind::samplesTooLong);
    EXPECT_EQ(error.subject, "480001");
  }
}

}  // namespace
}  // namespace tolva::WhisperRuntime
