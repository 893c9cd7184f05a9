// A safetensors weight file whose header is damaged or hostile: opening it
// and reading every tensor it names either works or ends in the file's typed
// error.
#include <cstdint>

#include "Fuzz/FuzzFiles.hpp"
#include "Platform/Safetensors/SafetensorsError.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"

using tolva::Safetensors::SafetensorsError;
using tolva::Safetensors::SafetensorsFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = tolva::Fuzz::scratch() / "model.safetensors";
  tolva::Fuzz::writeFile(path, tolva::Fuzz::text(data, size));
  try {
    const SafetensorsFile file(path);
    for (const auto& name : file.names()) {
      try {
        const auto tensor = file.tensor(name);
        (void)file.read(name, tensor.shape);
      } catch (const SafetensorsError&) {
      }
    }
  } catch (const SafetensorsError&) {
  }
  return 0;
}
