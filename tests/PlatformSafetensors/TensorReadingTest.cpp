// Stored tensors come back as float with their shape, from whichever of the
// four float types they were written in.
#include "Platform/Safetensors/SafetensorsError.hpp"
#include "Platform/Safetensors/SafetensorsFile.hpp"
#include "Support/SafetensorsBytes.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace tolva::Safetensors {
namespace {

using Case = SafetensorsError::Case;

template <typename T>
std::string bytesOf(const std::vector<T>& values) {
  std::string bytes(values.size() * sizeof(T), '\0');
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

constexpr float infinity = std::numeric_limits<float>::infinity();

// Four tensors, one per type, one after the other in the data.
class TensorReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string data = bytesOf<float>({1.5f, -2.0f, 0.0f}) + bytesOf<double>({0.1, -3.25}) +
                             bytesOf<std::uint16_t>({0x3C00, 0xC000, 0x3555, 0x0001, 0x7BFF, 0x7C00}) +
                             bytesOf<std::uint16_t>({0x3FC0, 0xC0A0, 0x7F80});
    writeBytes(path_, safetensorsBytes(R"({"__metadata__":{"format":"pt","rate":"16000"},)"
                                       R"("f32":{"dtype":"F32","shape":[3],"data_offsets":[0,12]},)"
                                       R"("f64":{"dtype":"F64","shape":[2,1],"data_offsets":[12,28]},)"
                                       R"("f16":{"dtype":"F16","shape":[2,3],"data_offsets":[28,40]},)"
                                       R"("bf16":{"dtype":"BF16","shape":[3],"data_offsets":[40,46]},)"
                                       R"("empty":{"dtype":"F32","shape":[0,4],"data_offsets":[46,46]}})",
                                       data));
  }

  TempFolder folder_;
  std::filesystem::path path_ = folder_.path() / "weights.safetensors";
};

TEST_F(TensorReadingTest, EachTypeReadsBackAsFloat) {
  const struct {
    const char* name;
    std::vector<std::int64_t> shape;
    std::vector<float> values;
  } cases[] = {
      {"f32", {3}, {1.5f, -2.0f, 0.0f}},
      {"f64", {2, 1}, {0.1f, -3.25f}},
      // One, minus two, a third, the smallest subnormal, the largest finite half, infinity.
      {"f16", {2, 3}, {1.0f, -2.0f, 0.333251953125f, 5.9604644775390625e-8f, 65504.0f, infinity}},
      {"bf16", {3}, {1.5f, -5.0f, infinity}},
      {"empty", {0, 4}, {}},
  };
  const SafetensorsFile file(path_);
  for (const auto& c : cases) {
    EXPECT_EQ(file.tensor(c.name), (Tensor{c.shape, c.values})) << c.name;
    EXPECT_EQ(file.read(c.name, c.shape), c.values) << c.name;
  }
}

TEST_F(TensorReadingTest, HalfPrecisionTensorsAloneGiveTheirStoredHalves) {
  const SafetensorsFile file(path_);
  EXPECT_EQ(file.readHalves("f16", {2, 3}),
            (std::vector<std::uint16_t>{0x3C00, 0xC000, 0x3555, 0x0001, 0x7BFF, 0x7C00}));
  for (const auto& [name, shape] : {std::pair<const char*, std::vector<std::int64_t>>{"f32", {3}},
                                    {"f64", {2, 1}},
                                    {"bf16", {3}}}) {
    EXPECT_EQ(file.readHalves(name, shape), std::nullopt) << name;
  }
  EXPECT_THROW(file.readHalves("f16", {6}), SafetensorsError);
  EXPECT_THROW(file.readHalves("f17", {2, 3}), SafetensorsError);
}

// Tensors of several megabytes are converted a piece at a time: every value
// lands in its own place, across the pieces' seams too.
TEST(LargeTensorReadingTest, EveryValueOfALongTensorReadsBack) {
  constexpr std::size_t count = 700'001;
  std::vector<std::uint16_t> halves(count);
  std::vector<double> doubles(count);
  for (std::size_t i = 0; i < count; ++i) {
    halves[i] = std::uint16_t(0x3C00 + i % 1024);  // 1 + (i mod 1024) / 1024
    doubles[i] = double(i) * 0.5;
  }
  const std::string size = std::to_string(count);
  const std::string halfEnd = std::to_string(2 * count), doubleEnd = std::to_string(10 * count);
  TempFolder folder;
  const auto path = folder.path() / "long.safetensors";
  writeBytes(path, safetensorsBytes(R"({"h":{"dtype":"F16","shape":[)" + size + R"(],"data_offsets":[0,)" + halfEnd +
                                        R"(]},"d":{"dtype":"F64","shape":[)" + size + R"(],"data_offsets":[)" +
                                        halfEnd + "," + doubleEnd + "]}}",
                                    bytesOf(halves) + bytesOf(doubles)));
  const SafetensorsFile file(path);
  EXPECT_EQ(file.readHalves("h", {std::int64_t(count)}), halves);
  const auto widened = file.read("h", {std::int64_t(count)});
  const auto narrowed = file.read("d", {std::int64_t(count)});
  ASSERT_EQ(widened.size(), count);
  ASSERT_EQ(narrowed.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    ASSERT_EQ(widened[i], 1.0f + float(i % 1024) / 1024) << i;
    ASSERT_EQ(narrowed[i], float(doubles[i])) << i;
  }
}

TEST_F(TensorReadingTest, NamesAndMetadataComeFromTheHeader) {
  const SafetensorsFile file(path_);
  EXPECT_EQ(file.names(), (std::vector<std::string>{"bf16", "empty", "f16", "f32", "f64"}));
  EXPECT_TRUE(file.contains("f16"));
  EXPECT_FALSE(file.contains("__metadata__"));
  EXPECT_EQ(file.metadata(), (std::map<std::string, std::string>{{"format", "pt"}, {"rate", "16000"}}));
}

TEST_F(TensorReadingTest, AnAbsentTensorOrAnotherShapeIsRefused) {
  const SafetensorsFile file(path_);
  const struct {
    const char* name;
    std::vector<std::int64_t> shape;
    Case kind;
  } cases[] = {
      {"f128", {3}, Case::tensorMissing},
      {"f32", {3, 1}, Case::shapeMismatch},
      {"f64", {2}, Case::shapeMismatch},
      {"empty", {}, Case::shapeMismatch},
  };
  for (const auto& c : cases) {
    try {
      file.read(c.name, c.shape);
      ADD_FAILURE() << c.name << ": read";
    } catch (const SafetensorsError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.name;
      EXPECT_EQ(error.tensor(), c.name);
      EXPECT_EQ(error.path(), path_);
    }
  }
  EXPECT_THROW(file.tensor("f128"), SafetensorsError);
}

}  // namespace
}  // namespace tolva::Safetensors
