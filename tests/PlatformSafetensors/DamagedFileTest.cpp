// Every damaged weights file is refused when opened, with the case that names
// the fault and the tensor concerned.
#include "Platform/Safetensors/SafetensorsError.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"
#include "Support/SafetensorsBytes.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace tolva::Safetensors {
namespace {

using Case = SafetensorsError::Case;

TEST(DamagedFileTest, EachFaultHasItsCase) {
  const std::string eightBytes(8, '\0');
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // none: no file at all
    Case kind;
    std::string tensor;  // empty for a fault of the whole file
  } cases[] = {
      {"missing", std::nullopt, Case::fileMissing, ""},
      {"empty", "", Case::truncated, ""},
      {"shorter than the length field", std::string("\x05\0\0", 3), Case::truncated, ""},
      {"header longer than the file", safetensorsBytes("{}").substr(0, 9), Case::truncated, ""},
      {"header not JSON", safetensorsBytes("not json"), Case::malformed, ""},
      {"header a JSON list", safetensorsBytes("[1, 2]"), Case::malformed, ""},
      {"metadata not text", safetensorsBytes(R"({"__metadata__":{"rate":16000}})"), Case::malformed, ""},
      {"an entry without a byte range", safetensorsBytes(R"({"x":{"dtype":"F32","shape":[2]}})", eightBytes),
       Case::malformed, "x"},
      {"a byte range backwards", safetensorsBytes(R"({"x":{"dtype":"F32","shape":[2],"data_offsets":[8,0]}})", eightBytes),
       Case::malformed, "x"},
      {"a byte range past the end",
       safetensorsBytes(R"({"x":{"dtype":"F32","shape":[4],"data_offsets":[0,16]}})", eightBytes), Case::truncated, "x"},
      {"a byte range that does not fit the shape",
       safetensorsBytes(R"({"x":{"dtype":"F32","shape":[3],"data_offsets":[0,8]}})", eightBytes), Case::malformed, "x"},
      {"a negative dimension", safetensorsBytes(R"({"x":{"dtype":"F32","shape":[-2],"data_offsets":[0,8]}})", eightBytes),
       Case::malformed, "x"},
      // 5 × 5534023222112865485 × 2 wraps to 2 in 64 bits, which would fit the range.
      {"a shape whose size overflows",
       safetensorsBytes(R"({"x":{"dtype":"F32","shape":[5,5534023222112865485,2],"data_offsets":[0,8]}})", eightBytes),
       Case::malformed, "x"},
      {"an unknown dtype", safetensorsBytes(R"({"x":{"dtype":"I64","shape":[1],"data_offsets":[0,8]}})", eightBytes),
       Case::unsupportedType, "x"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto path = folder.path() / "weights.safetensors";
    if (c.bytes) writeBytes(path, *c.bytes);
    try {
      SafetensorsFile file(path);
      ADD_FAILURE() << c.name << ": opened";
    } catch (const SafetensorsError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.name << ": " << error.what();
      EXPECT_EQ(error.path(), path) << c.name;
      EXPECT_EQ(error.tensor(), c.tensor) << c.name;
    }
  }
}

// Numbers in the header that are not whole, not finite or beyond any file:
// each is refused before it is converted, and before anything is allocated.
TEST(DamagedFileTest, HeaderNumbersOutsideTheirRangeAreMalformed) {
  const std::string eightBytes(8, '\0');
  const char* headers[] = {
      R"({"x":{"dtype":"F32","shape":[2],"data_offsets":[0,1e300]}})",
      R"({"x":{"dtype":"F32","shape":[2],"data_offsets":[-1.5,8]}})",
      R"({"x":{"dtype":"F32","shape":[2],"data_offsets":[0,8.5]}})",
      R"({"x":{"dtype":"F32","shape":[2],"data_offsets":[0,18446744073709551615]}})",
      R"({"x":{"dtype":"F32","shape":[1e300],"data_offsets":[0,8]}})",
      R"({"x":{"dtype":"F32","shape":[-1.5],"data_offsets":[0,8]}})",
      R"({"x":{"dtype":"F32","shape":[2.5],"data_offsets":[0,8]}})",
      R"({"x":{"dtype":"F32","shape":[9223372036854775808],"data_offsets":[0,8]}})",
      R"({"x":{"dtype":"F32","shape":2,"data_offsets":[0,8]}})",
      R"({"x":{"dtype":"F32","shape":[2],"data_offsets":{"0":0,"1":8}}})",
  };
  for (const char* header : headers) {
    TempFolder folder;
    const auto path = folder.path() / "weights.safetensors";
    writeBytes(path, safetensorsBytes(header, eightBytes));
    try {
      SafetensorsFile file(path);
      ADD_FAILURE() << header << ": opened";
    } catch (const SafetensorsError& error) {
      EXPECT_EQ(error.kind(), Case::malformed) << header << ": " << error.what();
      EXPECT_EQ(error.tensor(), "x") << header;
    }
  }
}

TEST(DamagedFileTest, AFolderIsNoWeightsFile) {
  TempFolder folder;
  try {
    SafetensorsFile file(folder.path());
    FAIL() << "opened a folder";
  } catch (const SafetensorsError& error) {
    EXPECT_EQ(error.kind(), Case::fileMissing);
  }
}

TEST(DamagedFileTest, AFileCutShortAfterOpeningFailsOnRead) {
  TempFolder folder;
  const auto path = folder.path() / "weights.safetensors";
  writeBytes(path, safetensorsBytes(R"({"x":{"dtype":"F32","shape":[2],"data_offsets":[0,8]}})", std::string(8, '\0')));
  const SafetensorsFile file(path);
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 4);
  try {
    file.tensor("x");
    FAIL() << "read past the end";
  } catch (const SafetensorsError& error) {
    EXPECT_EQ(error.kind(), Case::truncated);
    EXPECT_EQ(error.tensor(), "x");
  }
}

}  // namespace
}  // namespace tolva::Safetensors
