// config.json (and, after a NUL byte, generation_config.json) of a damaged or
// hostile language pack, beside a weight file that holds no tensor. Loading
// the stages must end in the runtime's typed error without first asking for
// memory that the numbers in the file make up.
#include <cstdint>
#include <string_view>

#include "Fuzz/FuzzFiles.hpp"
#include "Platform/WhisperRuntime/WhisperModelFolder.hpp"
#include "Platform/WhisperRuntime/WhisperRuntimeError.hpp"
#include "Support/SafetensorsBytes.hpp"

using namespace tolva::WhisperRuntime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool weightsWritten = [] {
    tolva::Fuzz::writeFile(tolva::Fuzz::scratch() / "model.safetensors", safetensorsBytes("{}"));
    return true;
  }();
  (void)weightsWritten;
  const std::string_view input = tolva::Fuzz::text(data, size);
  const auto folder = tolva::Fuzz::scratch();
  const std::size_t split = input.find('\0');
  tolva::Fuzz::writeFile(folder / "config.json", input.substr(0, split));
  std::filesystem::remove(folder / "generation_config.json");
  if (split != std::string_view::npos) tolva::Fuzz::writeFile(folder / "generation_config.json", input.substr(split + 1));

  const WhisperModelFolder model(folder);
  try {
    const WhisperConfig config = WhisperConfig::load(folder);
    (void)config.kvCacheLength();
    (void)config.melFrames();
  } catch (const WhisperRuntimeError&) {
    return 0;
  }
  try {
    (void)model.loadMelSpectrogram();
  } catch (const WhisperRuntimeError&) {
  }
  try {
    (void)model.loadAudioEncoder();
  } catch (const WhisperRuntimeError&) {
  }
  try {
    (void)model.loadTextDecoder();
  } catch (const WhisperRuntimeError&) {
  }
  return 0;
}
